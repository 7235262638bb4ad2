/*
 * Brings up the service adapters in a fixed order by asking for each instance once; the pointers
 * are dropped, since the calls are made for the construction they cause.
 */
#include "Classes/app/services/ServiceUtils.hpp"

#include "Classes/app/services/AdsUtils.hpp"
#include "Classes/app/services/AnalyticHandler.hpp"
#include "Classes/app/services/FacebookHandler.hpp"
#include "Classes/app/services/PlayServiceHandler.hpp"
#include "Classes/app/services/ReviewUtils.hpp"

namespace korvani::ServiceUtils {

void initialize() {
    FacebookHandler::getInstance();
    PlayServiceHandler::getInstance();
    ReviewUtils::getInstance();
    AdsUtils::getInstance();
    AnalyticHandler::getInstance();
}

}  // namespace korvani::ServiceUtils
