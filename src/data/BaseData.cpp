#include "data/BaseData.h"

#include "data/PlayerprefsDataService.h"
#include "engine/store/Storage.h"

namespace Orvane {

// The text a store asks for at commit: the record's, while it lives.
struct BaseData::PendingText : engine::LaterText {
  const BaseData* record = nullptr;
  std::string key;
  std::optional<std::string> settled;

  std::optional<std::string> Text() const override {
    if (record) return engine::DumpJson(record->ToJson());
    return settled;
  }
};

BaseData::~BaseData() {
  if (modify) PlayerprefsDataService::Forget(*this);
  if (pendingText_) pendingText_->record = nullptr;
}

void BaseData::SaveData() {
  if (pendingText_) {
    engine::Storage::Current().SetLater(pendingText_->key, pendingText_);
    return;
  }
  PlayerprefsDataService::UpdateData(*this);
}

void BaseData::WriteTextAtCommit() {
  if (pendingText_) return;
  std::optional<std::string> key = TableKey();
  if (!key) return;
  pendingText_ = std::make_shared<PendingText>();
  pendingText_->record = this;
  pendingText_->key = std::move(*key);
}

void BaseData::SettleText() {
  if (!pendingText_) return;
  // Held by a store as well: that store has not asked for the text yet.
  if (pendingText_.use_count() > 1 && pendingText_->record) {
    pendingText_->settled = engine::DumpJson(ToJson());
  }
  pendingText_->record = nullptr;
  pendingText_.reset();
}

void BaseData::AutoSave() {
  PlayerprefsDataService::AutoUpdateData(*this);
  modify = true;
}

}  // namespace Orvane
