// Application messages, the dynamic linker's marks, the loaded-application list and editor reactors.
#include <gtest/gtest.h>
#include <string>
#include <vector>
#include "platform/db/resbuf.h"
#include "platform/rx/app.h"
#include "platform/rx/dynamic_linker.h"
#include "platform/rx/editor_reactor.h"
#include "platform/rx/loaded_apps.h"
#include "platform/rx/sys_registry.h"

namespace {

std::vector<int> received;

AcRx::AppRetCode entry(AcRx::AppMsgCode msg, void* pkt) {
    received.push_back(msg);
    if (msg == AcRx::kInitAppMsg) {
        acrxDynamicLinker->unlockApplication(pkt);
        acrxDynamicLinker->registerAppMDIAware(pkt);
    }
    return AcRx::kRetOK;
}

TEST(AppMessages, OnlyALoadedApplicationIsTalkedTo) {
    received.clear();
    rx::clearLoadedApplications();
    rx::setApplication("Demo.arx", entry);
    rx::sendAppMessage(AcRx::kLoadDwgMsg);  // before init: not sent
    rx::sendAppMessage(AcRx::kInitAppMsg);
    rx::sendAppMessage(AcRx::kInitAppMsg);  // a second init is not sent
    EXPECT_TRUE(rx::applicationPacket()->unlocked);
    EXPECT_TRUE(rx::applicationPacket()->mdiAware);
    EXPECT_FALSE(acrxDynamicLinker->isApplicationLocked("demo.ARX"));
    EXPECT_EQ(rx::loadedApplications(), std::vector<std::string>{"Demo.arx"});
    rx::sendAppMessage(AcRx::kLoadDwgMsg);
    rx::sendAppMessage(AcRx::kUnloadDwgMsg);
    rx::sendAppMessage(AcRx::kPreQuitMsg);
    rx::sendAppMessage(AcRx::kUnloadAppMsg);
    rx::sendAppMessage(AcRx::kUnloadDwgMsg);  // after unload: not sent
    EXPECT_EQ(received, (std::vector<int>{1, 3, 4, 13, 2}));
    EXPECT_TRUE(rx::loadedApplications().empty());
}

TEST(DynamicLinker, RefusesAPacketItDidNotHandOut) {
    int stranger = 0;
    EXPECT_FALSE(acrxDynamicLinker->unlockApplication(&stranger));
}

TEST(LoadedApplications, NamesAreKeptOnceInLoadOrder) {
    rx::clearLoadedApplications();
    EXPECT_TRUE(rx::addLoadedApplication("a.arx"));
    EXPECT_TRUE(rx::addLoadedApplication("TVAMainMenu.arx"));
    EXPECT_FALSE(rx::addLoadedApplication("A.ARX"));
    EXPECT_TRUE(rx::removeLoadedApplication("A.arx"));
    EXPECT_EQ(rx::loadedApplications(), std::vector<std::string>{"TVAMainMenu.arx"});
    rx::clearLoadedApplications();
}

TEST(LoadedApplications, ArxLoadByPathAndTheLoadedList) {
    rx::clearLoadedApplications();
    EXPECT_EQ(acedArxLoad("C:\\Travenna\\TVAMainMenu.arx"), RTNORM);
    EXPECT_EQ(acedArxLoad("/opt/other/tvamainmenu.ARX"), RTERROR);  // the same module by name
    EXPECT_EQ(acedArxLoad(""), RTERROR);
    EXPECT_EQ(acedArxLoad(nullptr), RTERROR);
    EXPECT_EQ(acedArxLoad("b.arx"), RTNORM);
    std::vector<std::string> names;
    resbuf* list = acedArxLoaded();
    for (resbuf* rb = list; rb; rb = rb->rbnext) {
        EXPECT_EQ(rb->restype, RTSTR);
        names.push_back(rb->resval.rstring);
    }
    acutRelRb(list);
    EXPECT_EQ(names, (std::vector<std::string>{"TVAMainMenu.arx", "b.arx"}));
    rx::clearLoadedApplications();
    EXPECT_EQ(acedArxLoaded(), nullptr);
}

struct Recorder : AcEditorReactor {
    std::vector<std::string> events;
    AcEditorReactor* removeOnEnd = nullptr;
    void commandEnded(const char* s) override {
        events.push_back(std::string("ended ") + s);
        if (removeOnEnd) acedEditor->removeReactor(removeOnEnd);
    }
    void lispWillStart(const char* s) override { events.push_back(std::string("lisp ") + s); }
    void lispEnded() override { events.push_back("lisp ended"); }
    void lispCancelled() override { events.push_back("lisp cancelled"); }
};

TEST(EditorReactors, ReachedThroughTheRegistry) {
    AcEditor* ed = AcEditor::cast(acrxSysRegistry()->at("AcEditor"));
    ASSERT_NE(ed, nullptr);
    Recorder r;
    ed->addReactor(&r);
    ed->addReactor(&r);  // once only
    rx::raiseCommandEnded("ARX");
    rx::raiseLispWillStart("(load \"x\")");
    rx::raiseLispEnded();
    rx::raiseLispCancelled();
    ed->removeReactor(&r);
    rx::raiseCommandEnded("ZOOM");
    EXPECT_EQ(r.events, (std::vector<std::string>{"ended ARX", "lisp (load \"x\")", "lisp ended", "lisp cancelled"}));
}

TEST(EditorReactors, AReactorRemovedDuringAnEventIsNotToldAgain) {
    Recorder a, b;
    a.removeOnEnd = &b;
    acedEditor->addReactor(&a);
    acedEditor->addReactor(&b);
    rx::raiseCommandEnded("X");
    EXPECT_EQ(a.events.size(), 1u);
    EXPECT_TRUE(b.events.empty());
    acedEditor->removeReactor(&a);
}

}  // namespace
