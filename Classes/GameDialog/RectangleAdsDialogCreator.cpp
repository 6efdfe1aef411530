/*
 * Reads the ad frame's layout and hands back its root, found under the name "ads".
 */
#include "GameDialog/RectangleAdsDialogCreator.h"

#include "Common/LayoutCreator.h"
#include "GameDialog/RectangleAdsDialog.h"

namespace Dialog {

RectangleAdsDialog* RectangleAdsDialogCreator::createLayer()
{
    return common::LayoutCreator::create<RectangleAdsDialog>("ads", "ccbItems/AdsRectangle.ccbi");
}

} // namespace Dialog
