// fltpln.dat, the regular routes: the file's lines read back as written, and a route
// taken from a line and written again gives the same route, unless the check the windows
// store routes through refuses it.
#include "FuzzSupport.h"

#include "crosscountry/regularroutes/RegularRouteLine.h"

using namespace trelkin;
using namespace trelkin::regularroutes;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::vector<std::string> lines = readRoutesFile(fuzz::text(data, size));
    const std::vector<std::string> back = readRoutesFile(routesFileContent(lines));
    fuzz::check(back.size() == lines.size(), "the routes file reads back with another number of lines");
    for (std::size_t i = 0; i < lines.size(); ++i)
        fuzz::check(back[i] == fuzz::asStored(lines[i]), "a route line reads back otherwise", lines[i]);
    fuzz::check(routesAppendedSince(back, back).empty(), "a list finds routes appended to itself");

    for (const std::string& line : lines) {
        RegularRoute route;
        if (fuzz::refuses([&] { route = parseRouteText(line); })) continue;
        // A value that ends in a key's first characters ("KSUN  Dx =", left so by a hand
        // edit) makes that key when written with its blanks after it. A route whose values
        // hold no key must be stored; one the check lets through must read back whole.
        bool holdsKey = false;
        for (const std::string* value :
             {&route.from, &route.to, &route.distance, &route.trueCourse, &route.magneticVariation})
            for (std::string_view key : kKeys) holdsKey = holdsKey || (*value + "  ").find(key) != std::string::npos;
        const bool refused = firstValueNotReadBack(route).has_value();
        fuzz::check(holdsKey || !refused, "a route holding no key is refused", line);
        if (refused) continue;
        const std::string text = routeText(route);
        RegularRoute again;
        fuzz::check(!fuzz::refuses([&] { again = parseRouteText(text); }), "a route written does not read", text);
        fuzz::check(again == route, "a route written reads back otherwise", line + " / " + text);
    }
    return 0;
}
