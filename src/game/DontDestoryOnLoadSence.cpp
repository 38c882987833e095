/*
 * Hands its node to the engine on waking, so scene changes leave it alive.
 */
#include "game/DontDestoryOnLoadSence.h"

#include "engine/runtime/Engine.h"

namespace Orvane {

void DontDestoryOnLoadSence::Awake() { engine::Engine::Current().DontDestroyOnLoad(GetNode()); }

}  // namespace Orvane
