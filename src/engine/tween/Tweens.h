#pragma once

// Everything a caller of the tween engine uses: handles, value tweens and delayed calls, node
// tweens, path tweens, sequences and the manager (kill by target).
#include "engine/tween/Ease.h"
#include "engine/tween/NodeTweens.h"
#include "engine/tween/PathTween.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/ValueTween.h"
