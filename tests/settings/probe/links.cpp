/*
 * Prints the build's game links to standard output, without a newline.
 */
#include <iostream>

#include "settings/BuildSettings.h"

int main() {
    std::cout << marivelle::buildSettings().links.gameLinks;
}
