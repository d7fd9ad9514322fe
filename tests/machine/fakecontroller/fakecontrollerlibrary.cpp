// A stand-in for the controller's client library, built for the tests: the
// same C functions, behind them a small emulated controller. The test hooks
// (Fake...) are described where the tests reach them, in fakecontroller.h. Built in two forms: complete, and
// (FAKE_PARTIAL) without the OS and CPU-status functions, for a library that
// lacks functions.

#include <algorithm>
#include <cctype>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iterator>
#include <map>
#include <mutex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

// Keeps one emulated controller in memory and serves it through two sets of C functions: the
// library calls, and the Fake... hooks that let a test steer and inspect it. Each exported
// function takes the controller's mutex first. Library calls other than LslGetLastError then pass
// through enter, which completes a finished boot, counts the call and applies an injected failure,
// before they look at the link. The hooks bypass enter, so they are neither counted nor made to
// fail, and they work without a link. C linkage keeps the names unmangled, so that they can be
// resolved by name.
#define FAKE_EXPORT extern "C" __attribute__((visibility("default")))

namespace {

using Clock = std::chrono::steady_clock;

// Its position in Controller::variables plus one is the object number LslGetObject hands out, so
// entries are added by reset alone and keep their order in between.
struct Variable
{
    std::string name;
    bool address;
    unsigned int value;   // direct: the value; address: the block's address
    unsigned int bytes;   // address: the block's size
    unsigned int element; // address: bytes per element
};

// An injected failure, kept per function name and used up by enter: skip calls pass first, then
// either the link drops once or count calls fail. A negative count never runs out.
struct Failure
{
    int skip = 0;
    int count = 0;
    bool dropLink = false;
};

struct Controller
{
    // Guards all members below; Online gives it up while it waits on changed.
    std::mutex mutex;
    // Online waits while held, to show who waits for a slow connection.
    std::condition_variable changed;
    bool holdOnline = false;
    bool onlineWaiting = false;
    bool reachable = true;
    // Only what Online achieved. Whether the link works is for linked to say, which also asks for
    // reachable and no boot under way.
    bool online = false;
    bool booting = false;
    // Computed by startBoot from the bootMillis of that moment; it means something only while
    // booting is true.
    Clock::time_point bootUntil;
    int bootMillis = 50;
    unsigned char cpuStatus = 1;
    unsigned int multiThread = 0;
    int lastError = 0;
    std::vector<Variable> variables;
    // Indexed by controller address directly: a block at 65536 starts at memory[65536], and the
    // bytes before the first block belong to no variable.
    std::vector<unsigned char> memory;
    // Keyed by the full path in upper case, as folders is, so that lookups ignore case. A path has
    // to go through upper before it is looked up or stored.
    std::map<std::string, std::string> files;
    std::set<std::string> folders;
    std::set<int> openFinds;
    int nextFind = 1;
    bool imageReady = false;
    // 0 means that no new version is waiting; settle then leaves the reported version alone.
    unsigned int imageVersion = 0;
    std::map<std::string, Failure> failures;
    // Includes the calls that failed, and survives FakeClearCallLog; only a reset empties it.
    std::map<std::string, int> counts;
    std::vector<std::string> calls;
};

void reset(Controller &c);

Controller &controller()
{
    static Controller c;
    // The initialiser of a local static runs once even when several threads arrive together, so
    // the controller is reset exactly once before anyone gets the reference. That is why no lock
    // is needed here.
    static const bool started = (reset(c), true);
    (void)started;
    return c;
}

// Blocks start here so that address 0 is never valid; a gap between blocks
// lets an access that runs past its block fail instead of touching the next.
constexpr unsigned int firstAddress = 0x10000;
constexpr unsigned int blockGap = 64;

void addDirect(Controller &c, const char *name)
{
    c.variables.push_back({name, false, 0, 0, 0});
}

// Places a block behind the furthest one so far and grows the memory to fit, filled with zeros.
// After 1000 elements of 4 bytes at 65536 the next block starts at 65536 + 4000 + 64 = 69600.
// Growing may move the storage, so a pointer from element must not be kept across this call.
void addBlock(Controller &c, const char *name, unsigned int elements, unsigned int element)
{
    unsigned int address = firstAddress;
    if (!c.variables.empty()) {
        for (const Variable &v : c.variables)
            if (v.address)
                address = std::max(address, v.value + v.bytes + blockGap);
    }
    c.variables.push_back({name, true, address, elements * element, element});
    c.memory.resize(address + elements * element, 0);
}

Variable *find(Controller &c, const std::string &name)
{
    for (Variable &v : c.variables)
        if (v.name == name)
            return &v;
    return nullptr;
}

// In a block of 1000 four-byte elements, index 999 gives byte 3996 of the block and index 1000
// gives null. A direct variable has no bytes, so index 0 gives null for it too.
unsigned char *element(Controller &c, const Variable &v, int index)
{
    if (index < 0 || static_cast<unsigned int>(index) * v.element >= v.bytes)
        return nullptr;
    return c.memory.data() + v.value + static_cast<unsigned int>(index) * v.element;
}

// Does nothing for an unknown name or where element answers null, so a caller that must know the
// outcome checks first, as FakeWriteVariable does. A direct variable ignores the index.
void setElement(Controller &c, const char *name, int index, int value)
{
    Variable *v = find(c, name);
    if (!v)
        return;
    if (!v->address) {
        v->value = static_cast<unsigned int>(value);
        return;
    }
    // Copies only as many bytes as an element has; a one-byte element gets the low byte of value
    // on a little-endian machine.
    if (unsigned char *at = element(c, *v, index))
        std::memcpy(at, &value, v->element);
}

std::string upper(std::string text)
{
    // The lambda takes unsigned char because toupper is undefined for the negative values a plain
    // char can hold.
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char ch) { return char(std::toupper(ch)); });
    return text;
}

// "C:\CONFIGS\MACHINE.LCF" gives "C:\CONFIGS", while "C:" gives an empty string. That is not among
// the folders, so a path without a backslash finds no folder to go into.
std::string parentOf(const std::string &path)
{
    const std::size_t slash = path.find_last_of('\\');
    return slash == std::string::npos ? std::string() : path.substr(0, slash);
}

// Expects the mutex to be held, except on first use. The variables are added in a fixed order, so
// object numbers and block addresses are the same after each reset.
void reset(Controller &c)
{
    // Lets go of an Online call that is being held. It continues once the mutex is free, clears
    // onlineWaiting itself, and is counted and logged in the fresh state.
    c.holdOnline = false;
    c.changed.notify_all();
    c.reachable = true;
    c.online = false;
    c.booting = false;
    c.bootMillis = 50;
    c.cpuStatus = 1;
    c.multiThread = 0;
    c.lastError = 0;
    c.variables.clear();
    c.memory.clear();
    addBlock(c, "Parameter_Interface1.Adress_aParameter", 1000, 4);
    addBlock(c, "Parameter_Interface1.Adress_aParameter_min", 1000, 4);
    addBlock(c, "Parameter_Interface1.Adress_aParameter_max", 1000, 4);
    addDirect(c, "Parameter_Interface1.Min_Max_Change");
    addDirect(c, "Parameter_Interface1.Parameter_Change");
    addDirect(c, "Parameter_Interface1.Remote_Mode");
    addDirect(c, "Parameter_Interface1.Developer_Mode");
    addBlock(c, "Drive_Interface1.Adress_Error_Drives", 1, 4);
    addDirect(c, "Drive_Interface1.Move_Element");
    addBlock(c, "Drive_Interface1.Adress_Get_Positions", 32, 4);
    addBlock(c, "Drive_Interface1.Adress_Position_Adjust", 1, 4);
    addBlock(c, "Drive_Interface1.Adress_Get_Increments", 32, 4);
    addBlock(c, "Drive_Interface1.Adress_Program_Value", 3001, 4);
    addDirect(c, "Drive_Interface1.Current_Process");
    addBlock(c, "Drive_Interface1.Adress_Current_Process", 1, 4);
    addDirect(c, "Diagnostic_Interface1.reboot_CPU");
    addBlock(c, "Diagnostic_Interface1.Adress_Firmware", 1, 4);
    addBlock(c, "Diagnostic_Interface1.Adress_Safety_Firmware", 1, 4);
    addBlock(c, "Diagnostic_Interface1.Adress_LasalOS", 1, 4);
    addBlock(c, "Diagnostic_Interface1.Adress_ReferencingState", 1, 1);
    addBlock(c, "Diagnostic_Interface1.Adress_Axis_Message", 1, 4);
    addBlock(c, "Diagnostic_Interface1.Adress_aAxis_Message_Value", 10, 4);
    addBlock(c, "Diagnostic_Interface1.Adress_aboolDiagnostic", 100, 1);
    addBlock(c, "Diagnostic_Interface1.Adress_Devices", 50, 4);
    addDirect(c, "OP_Mode1.Machine_Mode");
    // The start values come after the blocks are added, since setElement skips names it does not
    // find.
    setElement(c, "Diagnostic_Interface1.Adress_Firmware", 0, 40312);
    setElement(c, "Diagnostic_Interface1.Adress_Safety_Firmware", 0, 10203);
    setElement(c, "Diagnostic_Interface1.Adress_LasalOS", 0, 1201015);
    setElement(c, "Diagnostic_Interface1.Adress_ReferencingState", 0, 7);
    // These entries do not pass through upper, so they have to be spelled in upper case here.
    c.files = {{"C:\\CONFIGS\\MACHINE.LCF", "old configuration"},
               {"C:\\LSLWORK\\PROJECT.IDX", "old index"},
               {"C:\\LSLWORK\\PROJECT.LOB", "old program"}};
    c.folders = {"C:", "C:\\CONFIGS", "C:\\LSLWORK"};
    c.openFinds.clear();
    c.nextFind = 1;
    c.imageReady = false;
    c.imageVersion = 0;
    c.failures.clear();
    c.counts.clear();
    c.calls.clear();
}

// A booting controller comes back when its time is up, with the version of
// the image it booted.
void settle(Controller &c)
{
    // Nothing runs in the background: a boot ends at the first call that looks after its time is
    // up. A negative bootMillis keeps it open whatever bootUntil says. The link stays down
    // afterwards, because startBoot cleared online, and needs a new Online call.
    if (c.booting && c.bootMillis >= 0 && Clock::now() >= c.bootUntil) {
        c.booting = false;
        if (c.imageVersion)
            setElement(c, "Diagnostic_Interface1.Adress_LasalOS", 0, int(c.imageVersion));
        c.imageVersion = 0;
    }
}

// Every library call goes through here first: the call is counted and an
// injected failure answers. Answers false when the call is to fail.
bool enter(Controller &c, const char *function)
{
    settle(c);
    ++c.counts[function];
    auto failure = c.failures.find(function);
    if (failure == c.failures.end())
        return true;
    Failure &f = failure->second;
    // With skip 2 and count 1, two calls pass, the third fails and the fourth passes again.
    if (f.skip > 0) {
        --f.skip;
        return true;
    }
    // A drop happens once and its entry goes, but reachable stays false, so calls that need the
    // link keep failing until FakeSetReachable or a reset. After the erase f refers to nothing and
    // must not be used.
    if (f.dropLink) {
        c.reachable = false;
        c.online = false;
        c.failures.erase(failure);
        c.lastError = -3;
        return false;
    }
    // A used-up entry stays in the map and lets calls through. Below, only a positive count is
    // lowered, so -1 keeps failing.
    if (f.count == 0)
        return true;
    if (f.count > 0)
        --f.count;
    c.lastError = -2;
    return false;
}

// Does not look at the clock, so callers run enter or settle first; otherwise a boot whose time is
// up would still count as running.
bool linked(const Controller &c)
{
    return c.online && c.reachable && !c.booting;
}

void logCall(Controller &c, const std::string &line)
{
    c.calls.push_back(line);
}

// Cuts the link at once. Variables, files and the CPU status keep their values across the boot.
void startBoot(Controller &c)
{
    c.online = false;
    c.booting = true;
    c.bootUntil = Clock::now() + std::chrono::milliseconds(c.bootMillis);
}

// The block holding [address, address + bytes), with the offset within it.
const Variable *blockAt(const Controller &c, unsigned int address, unsigned int bytes, unsigned int &offset)
{
    for (const Variable &v : c.variables) {
        if (v.address && address >= v.value && address + bytes <= v.value + v.bytes) {
            offset = address - v.value;
            return &v;
        }
    }
    return nullptr;
}

// Leaves out a zero offset: 4 bytes at the start of a block are logged as "SetData <name> 4", and
// element 340 of a four-byte block as "SetData <name>+1360 4".
std::string dataLine(const char *call, const Variable &v, unsigned int offset, unsigned int bytes)
{
    std::ostringstream line;
    line << call << ' ' << v.name;
    if (offset)
        line << '+' << offset;
    line << ' ' << bytes;
    return line.str();
}

// Reads in binary mode so that the bytes arrive unchanged; when the file cannot be opened, content
// is left as it was.
bool readLocalFile(const char *path, std::string &content)
{
    std::ifstream file(path, std::ios::binary);
    if (!file)
        return false;
    content.assign(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
    return true;
}

} // namespace

// Succeeds unless a failure is injected, and keeps no state: the other calls do not ask whether it
// ran.
FAKE_EXPORT int LslLibraryInit()
{
    Controller &c = controller();
    std::lock_guard<std::mutex> lock(c.mutex);
    return enter(c, "LslLibraryInit") ? 1 : 0;
}

FAKE_EXPORT int LslLibraryExit()
{
    Controller &c = controller();
    std::lock_guard<std::mutex> lock(c.mutex);
    return enter(c, "LslLibraryExit") ? 1 : 0;
}

// Leaves counts and error as they are. A later success does not clear the error, so the value
// belongs to the last call that set one, which need not be the last call made.
FAKE_EXPORT int LslGetLastError()
{
    Controller &c = controller();
    std::lock_guard<std::mutex> lock(c.mutex);
    return c.lastError;
}

FAKE_EXPORT int SetMultiThreadSupport(unsigned int enable)
{
    Controller &c = controller();
    std::lock_guard<std::mutex> lock(c.mutex);
    if (!enter(c, "SetMultiThreadSupport"))
        return 0;
    c.multiThread = enable;
    logCall(c, "SetMultiThreadSupport " + std::to_string(enable));
    return 1;
}

FAKE_EXPORT int Online(const char *connection, unsigned char, unsigned char, unsigned char, unsigned char)
{
    Controller &c = controller();
    // A unique_lock, because the wait has to release the mutex: otherwise the hooks that report
    // the waiting and end the hold could not get in. When nothing is held, the flag is set and
    // cleared under one lock and nobody sees it.
    std::unique_lock<std::mutex> lock(c.mutex);
    c.onlineWaiting = true;
    c.changed.wait(lock, [&c] { return !c.holdOnline; });
    c.onlineWaiting = false;
    // Runs after the wait, so a held call is counted, and meets an injected failure, only once it
    // is let go.
    if (!enter(c, "Online"))
        return 0;
    const std::string text = connection ? connection : "";
    // Logged before the outcome is known, so refused attempts show up in the log as well.
    logCall(c, "Online " + text);
    if (!c.reachable || c.booting || text.rfind("TCP:", 0) != 0)
        return 0;
    c.online = true;
    return 1;
}

// Succeeds without a link too. An injected failure returns before online is cleared and so leaves
// the link up.
FAKE_EXPORT int Offline()
{
    Controller &c = controller();
    std::lock_guard<std::mutex> lock(c.mutex);
    if (!enter(c, "Offline"))
        return 0;
    logCall(c, "Offline");
    c.online = false;
    return 1;
}

// Calling enter first matters: it may end a boot that linked would otherwise still see. Polls are
// counted but not logged.
FAKE_EXPORT int IsOnline()
{
    Controller &c = controller();
    std::lock_guard<std::mutex> lock(c.mutex);
    return enter(c, "IsOnline") && linked(c) ? 1 : 0;
}

#ifndef FAKE_PARTIAL
FAKE_EXPORT int GetCpuStatus(unsigned char *status)
{
    Controller &c = controller();
    std::lock_guard<std::mutex> lock(c.mutex);
    if (!enter(c, "GetCpuStatus") || !linked(c) || !status)
        return 0;
    *status = c.cpuStatus;
    return 1;
}
#endif

FAKE_EXPORT int LslGetObject(const char *name, unsigned int *object, unsigned int *second, char *)
{
    Controller &c = controller();
    std::lock_guard<std::mutex> lock(c.mutex);
    if (!enter(c, "LslGetObject") || !linked(c) || !name || !object)
        return 0;
    // Object numbers start at 1, which leaves 0 free as an invalid one for the read and write
    // calls to refuse.
    for (std::size_t i = 0; i < c.variables.size(); ++i) {
        if (c.variables[i].name == name) {
            *object = static_cast<unsigned int>(i + 1);
            if (second)
                *second = 0;
            return 1;
        }
    }
    // Set only when the name is unknown on a working link; a missing link or a null argument
    // leaves the old error in place.
    c.lastError = -1;
    return 0;
}

// For an address variable this yields the block's address, 65536 for the first one, which the
// caller then passes to GetData or SetData.
FAKE_EXPORT int LslReadFromSvr(unsigned int object, unsigned int *value)
{
    Controller &c = controller();
    std::lock_guard<std::mutex> lock(c.mutex);
    if (!enter(c, "LslReadFromSvr") || !linked(c) || !value || object == 0 || object > c.variables.size())
        return 0;
    *value = c.variables[object - 1].value;
    return 1;
}

FAKE_EXPORT int LslWriteToSvr(unsigned int object, unsigned int value)
{
    Controller &c = controller();
    std::lock_guard<std::mutex> lock(c.mutex);
    if (!enter(c, "LslWriteToSvr") || !linked(c) || object == 0 || object > c.variables.size())
        return 0;
    Variable &v = c.variables[object - 1];
    // An address is the controller's own; only direct variables take values.
    if (v.address)
        return 0;
    // Logged as a signed number, so 4294967295 appears as -1. A refused write to an address
    // variable never gets this far and leaves no line.
    logCall(c, "LslWriteToSvr " + v.name + ' ' + std::to_string(int(value)));
    v.value = value;
    // What the controller program does with some of them.
    if (v.name == "Drive_Interface1.Current_Process")
        setElement(c, "Drive_Interface1.Adress_Current_Process", 0, int(value));
    // The boot takes the link down, yet this call still answers 1; it is the next call that finds
    // the controller gone.
    if (v.name == "Diagnostic_Interface1.reboot_CPU" && value == 1)
        startBoot(c);
    return 1;
}

FAKE_EXPORT int GetData(void *buffer, unsigned int address, unsigned short bytes)
{
    Controller &c = controller();
    std::lock_guard<std::mutex> lock(c.mutex);
    unsigned int offset = 0;
    const Variable *v = nullptr;
    // The order counts: the block is looked up only for a call that got past enter with a link and
    // a buffer. The lookup also fills v and offset for the log line.
    if (!enter(c, "GetData") || !linked(c) || !buffer || !(v = blockAt(c, address, bytes, offset)))
        return 0;
    std::memcpy(buffer, c.memory.data() + address, bytes);
    logCall(c, dataLine("GetData", *v, offset, bytes));
    return 1;
}

FAKE_EXPORT int SetData(const void *buffer, unsigned int address, unsigned short bytes)
{
    Controller &c = controller();
    std::lock_guard<std::mutex> lock(c.mutex);
    unsigned int offset = 0;
    const Variable *v = nullptr;
    // Same checks as in GetData; a refused write changes no memory and is not logged.
    if (!enter(c, "SetData") || !linked(c) || !buffer || !(v = blockAt(c, address, bytes, offset)))
        return 0;
    std::memcpy(c.memory.data() + address, buffer, bytes);
    logCall(c, dataLine("SetData", *v, offset, bytes));
    return 1;
}

FAKE_EXPORT int LslFileDelete(const char *path, unsigned int flags, int *status)
{
    Controller &c = controller();
    std::lock_guard<std::mutex> lock(c.mutex);
    // Set before anything can fail, so that each failing return leaves -1 behind.
    if (status)
        *status = -1;
    if (!enter(c, "LslFileDelete") || !linked(c) || !path || !status)
        return 0;
    const std::string target = upper(path);
    logCall(c, std::string("LslFileDelete ") + path + ' ' + std::to_string(flags));
    // Deleting what is not there leaves the controller as wanted.
    *status = 0;
    c.files.erase(target);
    if (c.folders.erase(target)) {
        // The trailing backslash keeps the match inside the folder: deleting "C:\LSLWORK" must not
        // take files from a folder such as "C:\LSLWORK2".
        const std::string prefix = target + '\\';
        for (auto it = c.files.begin(); it != c.files.end();)
            it = it->first.rfind(prefix, 0) == 0 ? c.files.erase(it) : std::next(it);
    }
    return 1;
}

FAKE_EXPORT int LslFileTransfer(unsigned int direction, const char *source, const char *destination, unsigned int flags,
                                void (*callback)(unsigned int, void *), void *context)
{
    Controller &c = controller();
    std::lock_guard<std::mutex> lock(c.mutex);
    if (!enter(c, "LslFileTransfer") || !linked(c) || direction != 1 || !source || !destination)
        return 0;
    // Logged before the local file and the target folder are checked, so a transfer that fails on
    // either still leaves a line.
    logCall(c, std::string("LslFileTransfer ") + source + ' ' + destination + ' ' + std::to_string(flags));
    std::string content;
    const std::string target = upper(destination);
    if (!readLocalFile(source, content) || !c.folders.count(parentOf(target)))
        return 0;
    c.files[target] = content;
    // Called with the mutex held, so a callback must not call back into this library: it would
    // wait for its own lock.
    if (callback)
        callback(100, context);
    return 1;
}

// Both paths are on the controller. An existing target is overwritten, but its folder must be
// there already.
FAKE_EXPORT int LslFileCopy(const char *source, const char *destination, int flags)
{
    Controller &c = controller();
    std::lock_guard<std::mutex> lock(c.mutex);
    if (!enter(c, "LslFileCopy") || !linked(c) || !source || !destination)
        return 0;
    logCall(c, std::string("LslFileCopy ") + source + ' ' + destination + ' ' + std::to_string(flags));
    const auto file = c.files.find(upper(source));
    const std::string target = upper(destination);
    if (file == c.files.end() || !c.folders.count(parentOf(target)))
        return 0;
    // Adding an entry to a std::map leaves iterators valid, so file can still be read here.
    c.files[target] = file->second;
    return 1;
}

FAKE_EXPORT int LslFileTransferMakeDir(const char *path, unsigned int flags)
{
    Controller &c = controller();
    std::lock_guard<std::mutex> lock(c.mutex);
    if (!enter(c, "LslFileTransferMakeDir") || !linked(c) || !path)
        return 0;
    logCall(c, std::string("LslFileTransferMakeDir ") + path + ' ' + std::to_string(flags));
    const std::string target = upper(path);
    // Makes one level at a time: "C:\A\B" is refused until "C:\A" exists. Making a folder that
    // exists already succeeds.
    if (!c.folders.count(parentOf(target)))
        return 0;
    c.folders.insert(target);
    return 1;
}

// Looks for exactly the given path, file or folder, without wildcards. Handles count up from 1 and
// are not given out twice between resets.
FAKE_EXPORT int LslFindFirst(const char *path, int *handle, char *name, unsigned int length)
{
    Controller &c = controller();
    std::lock_guard<std::mutex> lock(c.mutex);
    if (handle)
        *handle = -1;
    if (!enter(c, "LslFindFirst") || !linked(c) || !path || !handle)
        return 0;
    const std::string target = upper(path);
    if (!c.folders.count(target) && !c.files.count(target))
        return 0;
    *handle = c.nextFind++;
    c.openFinds.insert(*handle);
    if (name && length) {
        // The name comes back in upper case. For "C:" there is no backslash, and npos + 1 wraps to
        // 0, so the whole text is used. snprintf cuts a long name to fit and still terminates it.
        const std::string entry = target.substr(target.find_last_of('\\') + 1);
        std::snprintf(name, length, "%s", entry.c_str());
    }
    return 1;
}

FAKE_EXPORT int LslFindClose(int *handle)
{
    Controller &c = controller();
    std::lock_guard<std::mutex> lock(c.mutex);
    // Asks for no link, so a search can be closed after the link is lost. Closing twice fails,
    // because the handle is no longer in openFinds.
    if (!enter(c, "LslFindClose") || !handle || !c.openFinds.erase(*handle))
        return 0;
    *handle = -1;
    return 1;
}

#ifndef FAKE_PARTIAL
FAKE_EXPORT int LslDownloadOS(const char *file, void (*callback)(unsigned int, void *), void *context)
{
    Controller &c = controller();
    std::lock_guard<std::mutex> lock(c.mutex);
    if (!enter(c, "LslDownloadOS") || !linked(c) || !file)
        return 0;
    logCall(c, std::string("LslDownloadOS ") + file);
    std::string content;
    if (!readLocalFile(file, content) || content.empty())
        return 0;
    // An image starting with a number carries the version it installs.
    c.imageVersion = static_cast<unsigned int>(std::strtoul(content.c_str(), nullptr, 10));
    c.imageReady = true;
    if (callback)
        callback(100, context);
    return 1;
}

FAKE_EXPORT int LslBootOSImage()
{
    Controller &c = controller();
    std::lock_guard<std::mutex> lock(c.mutex);
    if (!enter(c, "LslBootOSImage") || !linked(c) || !c.imageReady)
        return 0;
    logCall(c, "LslBootOSImage");
    // Uses up the image, so another boot by this call needs a new download.
    c.imageReady = false;
    startBoot(c);
    return 1;
}
#endif

FAKE_EXPORT int SetCommand(unsigned char command)
{
    Controller &c = controller();
    std::lock_guard<std::mutex> lock(c.mutex);
    if (!enter(c, "SetCommand") || !linked(c))
        return 0;
    // Logged even when the command is neither 3 nor 4 and the call fails.
    logCall(c, "SetCommand " + std::to_string(int(command)));
    // 3 stops the controller program, 4 runs it again.
    if (command == 3)
        c.cpuStatus = 2;
    else if (command == 4)
        c.cpuStatus = 1;
    else
        return 0;
    return 1;
}

// Test hooks.

FAKE_EXPORT void FakeReset()
{
    Controller &c = controller();
    std::lock_guard<std::mutex> lock(c.mutex);
    reset(c);
}

// Making the controller reachable again does not bring the link back; the client has to call
// Online.
FAKE_EXPORT void FakeSetReachable(int reachable)
{
    Controller &c = controller();
    std::lock_guard<std::mutex> lock(c.mutex);
    settle(c);
    c.reachable = reachable != 0;
    if (!c.reachable)
        c.online = false;
}

FAKE_EXPORT void FakeHoldOnline(int hold)
{
    Controller &c = controller();
    std::lock_guard<std::mutex> lock(c.mutex);
    c.holdOnline = hold != 0;
    // Also wakes a waiter when the hold is switched on; it finds holdOnline still set and goes on
    // waiting.
    c.changed.notify_all();
}

FAKE_EXPORT int FakeOnlineWaiting()
{
    Controller &c = controller();
    std::lock_guard<std::mutex> lock(c.mutex);
    return c.onlineWaiting ? 1 : 0;
}

FAKE_EXPORT int FakeIsConnected()
{
    Controller &c = controller();
    std::lock_guard<std::mutex> lock(c.mutex);
    settle(c);
    return linked(c) ? 1 : 0;
}

FAKE_EXPORT void FakeSetCpuStatus(int status)
{
    Controller &c = controller();
    std::lock_guard<std::mutex> lock(c.mutex);
    settle(c);
    c.cpuStatus = static_cast<unsigned char>(status);
}

// Replaces what was set for this function before, a pending link drop included.
FAKE_EXPORT void FakeFailCall(const char *function, int skip, int count)
{
    Controller &c = controller();
    std::lock_guard<std::mutex> lock(c.mutex);
    settle(c);
    c.failures[function] = Failure{skip, count, false};
}

FAKE_EXPORT void FakeDropLinkAt(const char *function, int skip)
{
    Controller &c = controller();
    std::lock_guard<std::mutex> lock(c.mutex);
    settle(c);
    // The count of 1 plays no part, since enter handles dropLink before it looks at count.
    c.failures[function] = Failure{skip, 1, true};
}

FAKE_EXPORT void FakeSetBootMillis(int milliseconds)
{
    Controller &c = controller();
    std::lock_guard<std::mutex> lock(c.mutex);
    // Settled first, so that a boot whose time is already up ends under the old setting, even if
    // the new one is -1.
    settle(c);
    c.bootMillis = milliseconds;
}

// A -1 can mean an unknown name, an index outside the block or a stored -1.
FAKE_EXPORT int FakeReadVariable(const char *name, int index)
{
    Controller &c = controller();
    std::lock_guard<std::mutex> lock(c.mutex);
    settle(c);
    const Variable *v = find(c, name);
    if (!v)
        return -1;
    if (!v->address)
        return int(v->value);
    const unsigned char *at = element(c, *v, index);
    if (!at)
        return -1;
    // A one-byte element is read alone; copying a whole int would mix in the bytes after it.
    if (v->element == 1)
        return *at;
    int value = 0;
    std::memcpy(&value, at, sizeof value);
    return value;
}

// Only stores the value: unlike LslWriteToSvr it logs nothing, starts no reboot and does not copy
// Current_Process into its block.
FAKE_EXPORT int FakeWriteVariable(const char *name, int index, int value)
{
    Controller &c = controller();
    std::lock_guard<std::mutex> lock(c.mutex);
    settle(c);
    const Variable *v = find(c, name);
    if (!v || (v->address && !element(c, *v, index)))
        return 0;
    setElement(c, name, index, value);
    return 1;
}

FAKE_EXPORT int FakeCallCount(const char *function)
{
    Controller &c = controller();
    std::lock_guard<std::mutex> lock(c.mutex);
    const auto count = c.counts.find(function);
    return count == c.counts.end() ? 0 : count->second;
}

FAKE_EXPORT int FakeCallLog(char *buffer, int length)
{
    Controller &c = controller();
    std::lock_guard<std::mutex> lock(c.mutex);
    std::string text;
    for (const std::string &line : c.calls)
        text += line + '\n';
    // Copies only when text and terminator both fit; otherwise the buffer is untouched. The length
    // is returned either way, so a first call with null tells the size to provide, plus one.
    if (buffer && length > int(text.size()))
        std::memcpy(buffer, text.c_str(), text.size() + 1);
    return int(text.size());
}

FAKE_EXPORT void FakeClearCallLog()
{
    Controller &c = controller();
    std::lock_guard<std::mutex> lock(c.mutex);
    c.calls.clear();
}

FAKE_EXPORT int FakeReadFile(const char *path, char *buffer, int length)
{
    Controller &c = controller();
    std::lock_guard<std::mutex> lock(c.mutex);
    const auto file = c.files.find(upper(path));
    // -1 tells a missing file from an empty one, which gives 0. The buffer follows the same rule
    // as in FakeCallLog.
    if (file == c.files.end())
        return -1;
    if (buffer && length > int(file->second.size()))
        std::memcpy(buffer, file->second.c_str(), file->second.size() + 1);
    return int(file->second.size());
}

FAKE_EXPORT int FakeFolderExists(const char *path)
{
    Controller &c = controller();
    std::lock_guard<std::mutex> lock(c.mutex);
    return c.folders.count(upper(path)) ? 1 : 0;
}
