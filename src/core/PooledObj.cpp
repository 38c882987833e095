/*
 * Keeps a pooled component's stored key and its node's name the same, and passes its return to the
 * pool.
 */
#include "core/PooledObj.h"

#include "core/ObjPool.h"
#include "engine/scene/Node.h"

namespace Orvane {

void PooledObj::SetObjName(std::string name) {
  objName = std::move(name);
  if (GetNode()) GetNode()->SetName(objName);
}

void PooledObj::DestroyObj() { ObjPool::DestoryObj(this); }

}  // namespace Orvane
