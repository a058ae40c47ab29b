/*
 * Fills the dropdown with a name and a flag for each country, and repeats the current choice in a
 * separate picture and label. An option's index is cast straight to the enum, so the options must
 * be added in the enum's order.
 */
#include "shell/consent/country_picker.h"

#include "shell/consent/countries_flags.h"

namespace doors {

using Country = CountriesFlags::CountriesNames;

CountryPicker::CountryPicker() {
    field("Flag", flag_);
    field("CountryName", countryName_);
    field("CountryList", countryList_);
    // A bound method receives its argument as a float, hence the cast back to an index.
    method("OnCountriesListChange", [this](float index) { OnCountriesListChange(static_cast<int>(index)); });
}

void CountryPicker::onStart() {
    std::vector<Option> options;
    for (int index = 0; index < CountriesFlags::kCount; ++index) {
        const auto country = static_cast<Country>(index);
        options.push_back({CountriesFlags::displayName(country), CountriesFlags::LoadFlag(world(), country)});
    }
    countryList_->setOptions(std::move(options));
    countryList_->listen([self = Ref(this)](int index) { self->OnCountriesListChange(index); });
    // Shows the first country, JP, without waiting for a pick.
    OnCountriesListChange(0);
}

void CountryPicker::OnCountriesListChange(int flagIndex) {
    const auto country = static_cast<Country>(flagIndex);
    flag_->setSprite(CountriesFlags::LoadFlag(world(), country));
    countryName_->setText(CountriesFlags::displayName(country) + ", " + CountriesFlags::code(country));
}

}  // namespace doors
