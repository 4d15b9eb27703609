/*
 * Passes the fakes by position, so their order must match what Services expects.
 */
#include "shell/fakes/services.h"

namespace shell::fakes {

Services FakeServices::services() {
    return Services{store,   sound,   downloader,    digest,    loader,
                    browser, adverts, accelerometer, lifecycle, random};
}

}  // namespace shell::fakes
