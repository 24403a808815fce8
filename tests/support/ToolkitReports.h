// What a test program does with the toolkit's own reports. Left to itself, wx shows a failed
// assertion, and on MSW a logged error even with no application object, in a modal box; under Xvfb
// or Wine nobody closes it and the run hangs until its time limit, saying nothing of why.
#pragma once

namespace tavlo::test {

// From now on a failed toolkit assertion fails the running test, and logged messages go to stderr.
void RouteToolkitReportsToTheTest();

}  // namespace tavlo::test
