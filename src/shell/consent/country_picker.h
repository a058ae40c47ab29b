#pragma once

#include "engine/widgets/dropdown.h"
#include "engine/widgets/picture.h"

namespace doors {

/// `Example`: fills the consent screen's dropdown with the countries, and shows the one picked.
class CountryPicker : public Component {
public:
    CountryPicker();

private:
    void onStart() override;
    void OnCountriesListChange(int flagIndex);

    Ref<Picture> flag_;
    Ref<Text> countryName_;
    Ref<Dropdown> countryList_;
};

}  // namespace doors
