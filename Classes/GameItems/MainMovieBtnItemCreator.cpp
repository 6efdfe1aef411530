/*
 * Loads the video button through the shared layout creator, naming the button's class, its loader,
 * the node name and the layout file.
 */
#include "GameItems/MainMovieBtnItemCreator.h"

#include "Common/LayoutCreator.h"
#include "GameItems/MainMovieBtnItem.h"
#include "GameItems/MainMovieBtnItemLoader.h"

namespace MainMenu {

MainMovieBtnItem* MainMovieBtnItemCreator::createItem()
{
    return common::LayoutCreator::create<MainMovieBtnItem, MainMovieBtnItemLoader>("movieNode",
                                                                                   "ccbItems/MainMovieBtn.ccbi");
}

} // namespace MainMenu
