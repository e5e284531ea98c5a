// SPDX-License-Identifier: MIT
// Writes forms.mjs, the site's copy of the pages' forms: one export a page,
// each the form's JSON (text/Form.h), which the site builds its controls
// from as the window does:
//   export const travel = {"name":"tab_Reisegeschwindigkeit","order":[…],…};
// Run by the build under node; the module goes to standard output.
#include <cstdio>
#include <string>

#include "jebeem/JebeemPageForm.h"
#include "kridan/KridanPageForm.h"
#include "planner/PlannerPageForm.h"
#include "sheet/SheetWindowForm.h"
#include "text/Form.h"
#include "travel/TravelPageForm.h"

namespace {

struct PageForm {
  const char* name;  // the export's name
  orvik::Form (*form)();
};

constexpr PageForm kForms[] = {
    {"travel", orvik::TravelPageForm},
    {"jebeem", orvik::JebeemPageForm},
    {"kridan", orvik::KridanPageForm},
    {"planner", [] { return orvik::PlannerPageForm(); }},
    // The texts that follow "Der Zeitpunkt ist die" Abreise / Ankunft.
    {"plannerDeparture", [] { return orvik::GivenMomentForm(orvik::GivenMoment::Departure); }},
    {"plannerArrival", [] { return orvik::GivenMomentForm(orvik::GivenMoment::Arrival); }},
    {"sheet", orvik::SheetWindowForm},
};

}  // namespace

int main() {
  std::string module =
      "// SPDX-License-Identifier: MIT\n"
      "// Written by the build from the pages' forms, which the window builds from too.\n";
  for (const PageForm& page : kForms) {
    module += "export const ";
    module += page.name;
    module += " = ";
    module += orvik::FormJson(page.form());
    module += ";\n";
  }
  return std::fwrite(module.data(), 1, module.size(), stdout) == module.size() && std::fflush(stdout) == 0 ? 0 : 1;
}
