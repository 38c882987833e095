/*
 * Calls each service's own declaration function, so a service that gains settings needs a line
 * here only if it is new.
 */
#include "services/ServiceSettings.h"

#include "services/ChannelFile.h"
#include "services/GATracker.h"
#include "services/NativeLibrary.h"
#include "services/RemoteConfig.h"

namespace Orvane {

void DeclareServiceSettings() {
  ChannelFile::DeclareSettings();
  RemoteConfig::DeclareSettings();
  GATracker::DeclareSettings();
  NativeLibrary::DeclareSettings();
}

}  // namespace Orvane
