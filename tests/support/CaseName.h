// Names parameterised tests after their cases: a case's name with its words joined by '_'.
#pragma once

#include <gtest/gtest.h>

#include <cctype>
#include <string>

template <typename Case> std::string CaseName(const ::testing::TestParamInfo<Case>& info) {
    std::string name = info.param.name;
    for (char& c : name)
        if (!std::isalnum(static_cast<unsigned char>(c)))
            c = '_';
    return name;
}
