#include "engine/actions/FiniteTimeAction.h"
