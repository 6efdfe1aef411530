/*
 * Reads the button's layout through LayoutCreator, with MovieBtnItemLoader making the root; the
 * node name must match the one in the layout file.
 */
#include "GameItems/LimeItems/MovieBtnItemCreator.h"

#include "Common/LayoutCreator.h"
#include "GameItems/LimeItems/MovieBtnItem.h"
#include "GameItems/LimeItems/MovieBtnItemLoader.h"

namespace Lime {

MovieBtnItem* MovieBtnItemCreator::createItem()
{
    return common::LayoutCreator::create<MovieBtnItem, MovieBtnItemLoader>("movieNode",
                                                                           "ccbItems/LimeTalkDetailMovieBtn.ccbi");
}

} // namespace Lime
