/*
 * Ends a delegate's registration as it is destroyed, so later callbacks cannot reach it.
 */
#include "PlatformBridges/ADFMovieRewardDelegate.h"

#include "PlatformBridges/ADFMovieReward.h"

namespace Adfurikun {

ADFMovieRewardDelegate::~ADFMovieRewardDelegate()
{
    ADFMovieReward::forgetDelegate(this);
}

} // namespace Adfurikun
