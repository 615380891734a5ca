// The catalogue of bonus models.
#include "tools/models/bonus_models.h"

namespace models {

const std::vector<Building>& BonusModels() {
    static const std::vector<Building> all = {
        {"cake", Cake}, {"earth", Earth}, {"hamburger", Hamburger}, {"girl", Girl}};
    return all;
}

}  // namespace models
