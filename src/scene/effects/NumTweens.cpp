/*
 * Turns each pay event into a floating number, provided that the point is visible on the layer.
 * Numbers move between two lists: Take draws from m_pooledNum or creates one, ShowNumTween adds it
 * to m_inViewNum, and Update returns it once finished. Events arrive only between AddListening and
 * RemoveListening.
 */
#include "scene/effects/NumTweens.h"

#include "core/UIRes.h"
#include "core/ui/UIUtils.h"
#include "engine/scene/Node.h"
#include "scene/SceneEvents.h"
#include "scene/effects/NumTween.h"

namespace Orvane {

void NumTweens::AddListening() {
  listening_ = ListenSceneEvent<EGameEvent::WaveNumbersEffectPlay>(this, &NumTweens::ShowNumTween);
}

void NumTweens::RemoveListening() { listening_.Disconnect(); }

NumTween* NumTweens::Take() {
  if (!m_pooledNum.empty()) {
    NumTween* free = m_pooledNum.back();
    m_pooledNum.pop_back();
    free->node().SetActive(true);
    return free;
  }
  return UIRes::AddChild<NumTween>(rect ? rect : GetNode(), numTemplate);
}

void NumTweens::ShowNumTween(engine::Vector3 world, std::string value, int id) {
  const engine::Node& layer = rect ? *rect : node();
  if (!UIUtils::GetIsCanvasVisible(world, layer, kMargin)) return;
  NumTween* number = Take();
  if (!number) return;
  // Set before Play, which needs rect to place the label.
  number->rect = rect ? rect : GetNode();
  number->Play(id, "+" + value, world, engine::Color::white());
  m_inViewNum.push_back(number);
}

void NumTweens::Update() {
  // Runs backwards because erase shifts only the entries after i, which have been visited already.
  for (std::size_t i = m_inViewNum.size(); i-- > 0;) {
    NumTween* number = m_inViewNum[i];
    if (!number->Finish()) continue;
    m_inViewNum.erase(m_inViewNum.begin() + static_cast<std::ptrdiff_t>(i));
    number->node().SetActive(false);
    m_pooledNum.push_back(number);
  }
}

}  // namespace Orvane
