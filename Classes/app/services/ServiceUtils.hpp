#pragma once

namespace korvani::ServiceUtils {

/// Creates the adapters of the outside services, each of which starts its service.
void initialize();

}  // namespace korvani::ServiceUtils
