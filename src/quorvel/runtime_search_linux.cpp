#include "quorvel/runtime_lookup.h"

namespace sevanto::quorvel {

// Linux builds ship one processor program. A Vulkan build is the user's own,
// named by its variable; Metal does not exist here.
RuntimeSearch runtime_search_for(QuorvelBackend backend) {
  switch (backend) {
    case QuorvelBackend::kCpu: return RuntimeSearch::kEverywhere;
    case QuorvelBackend::kVulkan: return RuntimeSearch::kVariableOnly;
    case QuorvelBackend::kMetal: return RuntimeSearch::kNowhere;
  }
  return RuntimeSearch::kNowhere;
}

}  // namespace sevanto::quorvel
