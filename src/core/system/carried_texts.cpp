#include "core/system/carried_texts.h"

#include <array>
#include <string_view>

#include "core/encoding/base64.h"
#include "core/encoding/scrambler.h"

namespace orvin {
namespace {

// Printed by tools/pack_text, in the order of `carried_text`. The tests hold the readable forms.
constexpr std::array<std::string_view, 8> packed_texts = {
    // portal
    "AQAAAI7zdItnoqmsjExO+Y8P2KdVqnj+Ti4Ta/TSmOCjojDGW1AgO/FZIy71WYHobWXELkao32QP1FWfI/cl+6OA7EHUIg6+gS54"
    "IrKZS9Lanf5idGUaB0lAVrDqsg520oxyIhHIWL4oCbpZuMiDuJlCsFfxhndnlhUIxw9MyDFfhwDdSktFpg==",
    // software
    "AQAAANBcfhfqFyyZ7CUKCHgSabOZbYBeuFc1nKiQBG+8aRu/jF4LkumvKMbYOl/8FqpqbZgJDzdWfvKQJJhubgdwuNqFpk6Q2qnB"
    "VJSExMFwEsmfi9zn6ClMk51wz0fnk+Vybe7ayTnYQkNJJQyhzBq56Xv2MpoOHgQ8LSyn5YkJl29iJL1sXZQMp2w1SlezuKzOQg==",
    // vintage
    "AQAAACgXG7Z0dBLPP5C2vdkgKip1kVq1KlDqQr1Vc5IZn90W3LhUENdsGPMbw64pF6J/cTsCOyLnv0Jv8+4KwKOUSe/SrhsoJxFQ"
    "s4DNi300p21lgjcUrURkjDNcxp0UBCv2dpcglXGkInKlXWUA6NfjBJz1tRGG4+7kCGzk7OP8eawRhBnA4btf",
    // instagram
    "AQAAAOpffVrd2jCw+vjMLHeMJYPnYXi6tREJvBHLHl+zNWR0Y16t4o21QVb1mSkIEWH2AcCPBFhOLDQPoKmgDZQzkSWry5R8kRQH"
    "Pd+trf23Ftv2Jp/qPkecfQtim2LTR7Zq4M4UX4Q/2H1T/jtdowfkmavfvRXj90RdSCe744MLr2kANJufh/uFkmlhUMw56CwNirf3"
    "xYecShZ547WgrTAJ3g+JwZmNEf0=",
    // facebook
    "AQAAAM0tlQT1Jm3a92/v2VDRZ1xy1RyJGtNAWk3NJcIfqrkXNOQNJ19bC7q3hrI7Z5L1xkJPouTL5s8sPRfZrRbWTI9jVoVxqxVB"
    "QrZPP6ZocyjGruguJvRpxmgu0f2YwLnpCGBNJtXAVbC7ctnJnWBa8JWT5mJlGESonPCkFG4+nHA/3v6EXYs7SgXbaZP7C7lotA==",
    // twitter
    "AQAAAHBeg1Dn3I8zBv7VTID3kUbIWtZW1sD0XyqnKsqbbR+ZXXBNRDZk2IrW1a94TZRugVd1VgjVzNh77xH6wwibe8qpZR9Fj2NY"
    "LW299geO9SSoB6ex3bOVHslC2GOsXqsJlY5AFsJp8GHaXlHceYNRLfa25aAkeE8mu9lRIiN5IqOtGqbWS1CEErkIpUX8aa3u4C5J",
    // shortcut_suffix
    "AQAAAFPquQtZNcryDo/iqTpCv4K1bTRJSwCL7x7gn3ePIBfYJnkJk9ypMah3dgrudWfX7PtQMPr+bhAMIP0N7+kfoPUmv+hDHPe3"
    "DpzUeS2RV/vnN9XyBpIAMD6MHS1VAxGivqxG5dbjAEEoZoHxNnI6TR7UIDS8PoMYqsVRvUCv/5rCi0caf0D/OUc=",
    // about
    "AQAAACWBmsmgZRbETyei/mjqEtXlPinisrdklj5aPR4qafIAyr/QkTcXCW6IGOQbnulFphek/wAme8CLebTHBhugGvDsK9/SV98y"
    "JTyF0LnYfyWiQTQL/yJ/jUPl6lf/Y8YsA9W2gyDw9suUvUmezsTymeFy40iO4cZSus8cF/xm5mpLVPxnhKw43y/jTcx8UTkrnI5W"
    "h9FTdBCfSJRFH3Mb6Eg9SnTL2fhiceODP482sId7LK38nyaO4wPVwYgm7Q4VGLLugVc6m4EgsiTog2+KLJueJV1bzQqiTg2EPt7u"
    "a+T72wISfwLMbkT3sFV5TckJdHxp5X4IIRaOxRDet0OEG1KG7JYu3TkCx+GhrO3qu52qQnnuhrCkesULf4kY+pFxESnRmWXKS65U"
    "zUBLZ4kPqg5pNz/mNYVbJidi5rWi0mchJzHo2Ny2QbOhL9Ry0YYAutDK+RCkur/f0M1E6uPjjP6zGvQd60Asa/a6yvi4PKdNZBMh"
    "NqSeEgnQx8zCHCTot6ln",
};

}  // namespace

std::string open_carried(carried_text which) {
  return openedcopy(base64decode(bytes_of(packed_texts.at(static_cast<std::size_t>(which)))));
}

}  // namespace orvin
