/*
 * Drives the controller through the Sigmatek library: it reads and writes named controller
 * variables, handles files and folders, and loads and boots the operating system. For block data a
 * variable is looked up by name, the address of the data is read from it, and the bytes are copied
 * from or to that address; switches and commands are written to the variable itself. The calls for
 * machine data check first that the controller is online. Failure is returned as false, and
 * several getters then still overwrite their output with a default.
 */
#include "machine/machinecontrol.h"

#include "core/globals.h"
#include "diagnose/diagnosticinfo.h"
#include "diagnose/diagnosticstate.h"
#include "diagnose/errorstate.h"
#include "machine/sigmatekdllinterface.h"
#include "parameter/parametercontainer.h"
#include "parameter/parameterdescriptor.h"

#include <QElapsedTimer>
#include <QThread>

#include <cmath>
#include <cstring>
#include <limits>
#include <string>
#include <type_traits>

namespace machine {

namespace {

// The controller program's variables.
constexpr char parameterValues[] = "Parameter_Interface1.Adress_aParameter";
// A variable with "Adress" in its name yields the address of a data block and goes through
// objectAddress(); the others take their value through writeParameterSingleDirect(). The names are
// lookup keys, so their spelling has to stay as it is.
constexpr char parameterMinimums[] = "Parameter_Interface1.Adress_aParameter_min";
constexpr char parameterMaximums[] = "Parameter_Interface1.Adress_aParameter_max";
constexpr char minMaxChange[] = "Parameter_Interface1.Min_Max_Change";
constexpr char parameterChange[] = "Parameter_Interface1.Parameter_Change";
constexpr char remoteMode[] = "Parameter_Interface1.Remote_Mode";
constexpr char developerMode[] = "Parameter_Interface1.Developer_Mode";
constexpr char errorDrives[] = "Drive_Interface1.Adress_Error_Drives";
constexpr char moveElementVariable[] = "Drive_Interface1.Move_Element";
constexpr char getPositions[] = "Drive_Interface1.Adress_Get_Positions";
constexpr char positionAdjust[] = "Drive_Interface1.Adress_Position_Adjust";
constexpr char getIncrements[] = "Drive_Interface1.Adress_Get_Increments";
constexpr char programValue[] = "Drive_Interface1.Adress_Program_Value";
constexpr char currentProcessWrite[] = "Drive_Interface1.Current_Process";
constexpr char currentProcessRead[] = "Drive_Interface1.Adress_Current_Process";
constexpr char rebootCpu[] = "Diagnostic_Interface1.reboot_CPU";
constexpr char firmware[] = "Diagnostic_Interface1.Adress_Firmware";
constexpr char safetyFirmware[] = "Diagnostic_Interface1.Adress_Safety_Firmware";
constexpr char lasalOs[] = "Diagnostic_Interface1.Adress_LasalOS";
constexpr char referencingState[] = "Diagnostic_Interface1.Adress_ReferencingState";
constexpr char axisMessage[] = "Diagnostic_Interface1.Adress_Axis_Message";
constexpr char axisMessageValues[] = "Diagnostic_Interface1.Adress_aAxis_Message_Value";
constexpr char diagnosticBits[] = "Diagnostic_Interface1.Adress_aboolDiagnostic";
constexpr char devices[] = "Diagnostic_Interface1.Adress_Devices";
constexpr char machineMode[] = "OP_Mode1.Machine_Mode";

constexpr int positionCount = 32;
// All parameters were written at once.
constexpr unsigned int allParametersChanged = 2000;
// The name buffer of a folder lookup: the longest controller path.
constexpr unsigned int findNameLength = 260;

// Booleans travel as one byte each.
template<typename T>
constexpr std::size_t wireSize()
{
    return std::is_same<T, bool>::value ? 1 : sizeof(T);
}

// The library takes byte counts as 16-bit numbers; a larger block would be
// cut short, not refused.
bool fitsByteCount(std::size_t bytes)
{
    // The limit is 65535 bytes: 16383 four-byte integers (65532 bytes) pass, 16384 (65536 bytes)
    // do not.
    return bytes <= std::numeric_limits<unsigned short>::max();
}

// The slot of a parameter on the controller: whole numbers 0 to 999 only, so
// that a sub-number such as 903.13 never overwrites 903.
bool parameterSlot(double number, int &slot)
{
    // The negated comparison also turns away NaN, for which number < 0.0 would be false. 903.0
    // becomes slot 903, while 903.13 differs from its truncated value and is refused.
    if (!(number >= 0.0) || number >= Globals::NR_OF_PARAMETERS || std::trunc(number) != number)
        return false;
    slot = int(number);
    return true;
}

} // namespace

// Only prepares the library interface and the connection text; goOnline() opens the link.
MachineControl::MachineControl(const MachineSettings &settings)
    : _dll(std::make_unique<SigmatekDllInterface>(settings.library))
    , _connection(QStringLiteral("TCP:") + settings.address)
{
}

// Destroying the library interface needs its complete type, which is included here.
MachineControl::~MachineControl() = default;

bool MachineControl::libraryLoaded() const
{
    return _dll->isLoaded();
}

QString MachineControl::connectionString() const
{
    return _connection;
}

void MachineControl::setTiming(const ControllerTiming &timing)
{
    _timing = timing;
}

const ControllerTiming &MachineControl::timing() const
{
    return _timing;
}

// Blocks the calling thread; zero or a negative number returns at once, which lets tests switch a
// wait off.
void MachineControl::pause(int milliseconds) const
{
    if (milliseconds > 0)
        QThread::msleep(static_cast<unsigned long>(milliseconds));
}

// The lookup gives an object, and the value read from that object is the address of the data, not
// the data itself. Both steps run again at each access, so no address is kept between calls.
bool MachineControl::objectAddress(const char *name, unsigned int &address)
{
    unsigned int object = 0;
    unsigned int second = 0;
    if (!_dll->LslGetObject(name, &object, &second, nullptr))
        return false;
    return _dll->LslReadFromSvr(object, &address) != 0;
}

template<typename T>
bool MachineControl::readParameterSingle(const char *name, T &value)
{
    unsigned int address = 0;
    if (!objectAddress(name, address))
        return false;
    // Read into a local, so that a failed transfer leaves the caller's value alone. The getters
    // below count on this for their defaults.
    T read{};
    if (!_dll->GetData(&read, address, static_cast<unsigned short>(sizeof(T))))
        return false;
    value = read;
    return true;
}

template<typename T>
bool MachineControl::readParameterArray(const char *name, int count, std::vector<T> &values)
{
    // A negative count becomes a huge number here, but the check below refuses it before anything
    // is allocated or transferred.
    const std::size_t elements = static_cast<std::size_t>(count);
    const std::size_t bytes = elements * wireSize<T>();
    if (count < 0 || values.size() < elements || !fitsByteCount(bytes))
        return false;
    unsigned int address = 0;
    if (!objectAddress(name, address))
        return false;
    // std::vector<bool> packs its elements and has no array of bytes to read into, so the data
    // lands in a raw buffer first. The caller's vector changes only after a successful transfer.
    std::vector<unsigned char> raw(bytes, 0);
    if (!_dll->GetData(raw.data(), address, static_cast<unsigned short>(bytes)))
        return false;
    for (std::size_t i = 0; i < elements; ++i) {
        if constexpr (std::is_same<T, bool>::value) {
            values[i] = raw[i] != 0;
        } else {
            T value;
            // Copied bytewise because the buffer holds plain bytes; with four-byte integers,
            // element 3 starts at byte 12.
            std::memcpy(&value, raw.data() + i * sizeof(T), sizeof(T));
            values[i] = value;
        }
    }
    return true;
}

// The integers go out as they lie in memory, without conversion. The vector may be longer than
// count, and the surplus is not sent.
bool MachineControl::writeParameterArray(const char *name, int count, const std::vector<int> &values)
{
    const std::size_t elements = static_cast<std::size_t>(count);
    const std::size_t bytes = elements * sizeof(int);
    if (count < 0 || values.size() < elements || !fitsByteCount(bytes))
        return false;
    unsigned int address = 0;
    if (!objectAddress(name, address))
        return false;
    return _dll->SetData(values.data(), address, static_cast<unsigned short>(bytes)) != 0;
}

template<typename T>
bool MachineControl::writeParameterSingle(const char *name, int index, T value)
{
    unsigned int address = 0;
    if (index < 0 || !objectAddress(name, address))
        return false;
    // Slots are four bytes wide: index 903 is written at address + 3612. T has to be a four-byte
    // type, since four bytes are taken from it whatever its size.
    return _dll->SetData(&value, address + 4u * static_cast<unsigned int>(index), 4) != 0;
}

// Writes to the variable's own object, so unlike the block writes it reads no address first.
bool MachineControl::writeParameterSingleDirect(const char *name, unsigned int value)
{
    unsigned int object = 0;
    unsigned int second = 0;
    if (!_dll->LslGetObject(name, &object, &second, nullptr))
        return false;
    return _dll->LslWriteToSvr(object, value) != 0;
}

bool MachineControl::init()
{
    return _dll->SetMultiThreadSupport(1) != 0;
}

void MachineControl::deinit()
{}

bool MachineControl::isOnline() const
{
    return _dll->IsOnline() != 0;
}

bool MachineControl::goOnline()
{
    const std::string connection = _connection.toStdString();
    return _dll->Online(connection.c_str(), 0, 0, 0, 0) != 0;
}

bool MachineControl::goOffline()
{
    (void)_dll->Offline();
    // The state of the link decides, not the result of the call, so a call made while already
    // offline can still succeed.
    return !isOnline();
}

bool MachineControl::getCpuStatus(int &status)
{
    unsigned char cpu = 0;
    if (!_dll->GetCpuStatus(&cpu))
        return false;
    status = cpu;
    return true;
}

bool MachineControl::deleteFile(const QString &path, unsigned int flags)
{
    // Deletion succeeds only if the call is accepted and the status is zero or more. Starting at
    // -1 makes a status that was never filled in count as a failure.
    int status = -1;
    const std::string controllerPath = path.toStdString();
    return _dll->LslFileDelete(controllerPath.c_str(), flags, &status) != 0 && status >= 0;
}

bool MachineControl::transferFile(const QString &source, const QString &destination, unsigned int flags)
{
    const std::string from = source.toStdString();
    const std::string to = destination.toStdString();
    return _dll->LslFileTransfer(1, from.c_str(), to.c_str(), flags, nullptr, nullptr) != 0;
}

bool MachineControl::copyFile(const QString &source, const QString &destination, int flags)
{
    const std::string from = source.toStdString();
    const std::string to = destination.toStdString();
    return _dll->LslFileCopy(from.c_str(), to.c_str(), flags) != 0;
}

bool MachineControl::directoryExists(const QString &path)
{
    const std::string controllerPath = path.toStdString();
    int handle = -1;
    char name[findNameLength] = {};
    const bool found = _dll->LslFindFirst(controllerPath.c_str(), &handle, name, findNameLength) != 0 && handle >= 0;
    // The search is closed whenever a handle was given, even if the lookup itself reported
    // failure, so that none stays open.
    if (handle >= 0)
        (void)_dll->LslFindClose(&handle);
    return found;
}

bool MachineControl::makeDirectory(const QString &path, unsigned int flags)
{
    const std::string controllerPath = path.toStdString();
    return _dll->LslFileTransferMakeDir(controllerPath.c_str(), flags) != 0;
}

bool MachineControl::downloadOS(const QString &file)
{
    const std::string image = file.toStdString();
    return _dll->LslDownloadOS(image.c_str(), nullptr, nullptr) != 0;
}

bool MachineControl::bootOS()
{
    return _dll->LslBootOSImage() != 0;
}

bool MachineControl::setCommand(unsigned char command)
{
    return _dll->SetCommand(command) != 0;
}

// Blocks the calling thread: with the default timing it waits about 10 seconds for the controller
// to come online and 3 more before the command is written.
bool MachineControl::setReboot()
{
    // A controller just restarted needs a moment before it answers again;
    // asking without pause would only keep the link busy.
    QElapsedTimer waited;
    waited.start();
    bool online = isOnline();
    while (!online && waited.elapsed() < _timing.rebootWait) {
        pause(_timing.rebootPoll);
        online = isOnline();
    }
    if (!online)
        return false;
    pause(_timing.rebootDelay);
    return writeParameterSingleDirect(rebootCpu, 1);
}

// Reads three blocks in turn and gives up at the first failure, leaving the container unchanged.
// With the default timing the pauses alone take 300 ms, during which the calling thread is
// blocked.
bool MachineControl::getParameters(ParameterContainer &parameters)
{
    if (!isOnline())
        return false;
    std::vector<int> values(Globals::NR_OF_PARAMETERS, 0);
    std::vector<int> minimums(Globals::NR_OF_PARAMETERS, 0);
    std::vector<int> maximums(Globals::NR_OF_PARAMETERS, 0);
    if (!readParameterArray(parameterValues, Globals::NR_OF_PARAMETERS, values))
        return false;
    pause(_timing.parameterReadPause);
    if (!readParameterArray(parameterMinimums, Globals::NR_OF_PARAMETERS, minimums))
        return false;
    pause(_timing.parameterReadPause);
    if (!readParameterArray(parameterMaximums, Globals::NR_OF_PARAMETERS, maximums))
        return false;
    pause(_timing.parameterReadPause);
    // Only a complete read reaches the container: zeros for the unread
    // blocks would pass for the machine's limits.
    parameters.addFromMachine(values, minimums, maximums);
    return true;
}

bool MachineControl::setParameters(const ParameterContainer &parameters)
{
    if (!isOnline())
        return false;
    std::vector<int> values(Globals::NR_OF_PARAMETERS, 0);
    std::vector<int> minimums(Globals::NR_OF_PARAMETERS, 0);
    std::vector<int> maximums(Globals::NR_OF_PARAMETERS, 0);
    parameters.extractToMachine(values, minimums, maximums);
    // The limits are written and announced before the values, so that no new value arrives ahead
    // of the limits that belong to it. The chain stops at the first failed write; what was written
    // before it stays on the controller.
    return writeParameterArray(parameterMinimums, Globals::NR_OF_PARAMETERS, minimums)
           && writeParameterArray(parameterMaximums, Globals::NR_OF_PARAMETERS, maximums)
           && writeParameterSingleDirect(minMaxChange, 1)
           && writeParameterArray(parameterValues, Globals::NR_OF_PARAMETERS, values)
           && writeParameterSingleDirect(parameterChange, allParametersChanged);
}

bool MachineControl::setParameter(const ParameterDescriptor &parameter)
{
    int slot = 0;
    if (!parameterSlot(parameter.getNo(), slot) || !isOnline())
        return false;
    // Same order as in setParameters(), for one slot. The last write names the slot that changed:
    // parameter 12 sends 12, whereas a full write sends 2000, a number no slot can have.
    return writeParameterSingle(parameterMinimums, slot, parameter.getValueMinAsMachineType())
           && writeParameterSingle(parameterMaximums, slot, parameter.getValueMaxAsMachineType())
           && writeParameterSingleDirect(minMaxChange, 1)
           && writeParameterSingle(parameterValues, slot, parameter.getValueAsMachineType())
           && writeParameterSingleDirect(parameterChange, static_cast<unsigned int>(slot));
}

bool MachineControl::setMode(int mode)
{
    return isOnline() && writeParameterSingleDirect(machineMode, static_cast<unsigned int>(mode));
}

bool MachineControl::setRemoteMode(int remote)
{
    return isOnline() && writeParameterSingleDirect(remoteMode, static_cast<unsigned int>(remote));
}

bool MachineControl::setDeveloperMode(int developer)
{
    return isOnline() && writeParameterSingleDirect(developerMode, static_cast<unsigned int>(developer));
}

bool MachineControl::getErrorState(diagnose::ErrorState &state)
{
    int error = -1;
    const bool read = isOnline() && readParameterSingle(errorDrives, error);
    // Set even after a failed read, when error is still -1, so the state never keeps an outdated
    // value.
    state.set(error);
    return read;
}

// Shared by the three version getters. The number is handed on whole, and a failed read gives 0.
bool MachineControl::readVersion(const char *name, int &version)
{
    unsigned int number = 0;
    const bool read = isOnline() && readParameterSingle(name, number);
    version = int(number);
    return read;
}

bool MachineControl::getFirmwareVersion(int &version)
{
    return readVersion(firmware, version);
}

bool MachineControl::getFirmwareVersionSty(int &version)
{
    return readVersion(safetyFirmware, version);
}

bool MachineControl::getLasalOsVersion(int &version)
{
    return readVersion(lasalOs, version);
}

bool MachineControl::getReferencingState(int &state)
{
    // The type of this variable sets the transfer size: exactly one byte is read. A failed read
    // reports state 0.
    unsigned char bits = 0;
    const bool read = isOnline() && readParameterSingle(referencingState, bits);
    state = bits;
    return read;
}

bool MachineControl::moveElement(int element, int command)
{
    // Element and command share one number, so their bits must not overlap: 4 and 1 write 5, but 1
    // and 1 would write just 1. Passing 0 for both writes 0.
    return isOnline() && writeParameterSingleDirect(moveElementVariable, static_cast<unsigned int>(element | command));
}

bool MachineControl::getElementPositions(std::vector<int> &positions)
{
    // Sized before the read because readParameterArray() refuses a vector that is too short. The
    // caller gets 32 zeros when the read fails.
    positions.assign(positionCount, 0);
    return isOnline() && readParameterArray(getPositions, positionCount, positions);
}

bool MachineControl::setElementPosition(int position)
{
    return isOnline() && writeParameterSingle(positionAdjust, 0, static_cast<unsigned int>(position));
}

bool MachineControl::getElementIncrements(std::vector<int> &increments)
{
    increments.assign(positionCount, 0);
    if (!isOnline())
        return false;
    std::vector<int> read(positionCount, 0);
    const bool done = readParameterArray(getIncrements, positionCount, read);
    increments = read;
    return done;
}

bool MachineControl::sendJob(const std::vector<int> &job)
{
    // The job's own length sets the byte count; a job too long for the 16-bit count is refused
    // whole, not sent in part.
    return isOnline() && writeParameterArray(programValue, int(job.size()), job);
}

bool MachineControl::setCurrentProcess(int step)
{
    // Steps count from 0 here and from 1 on the controller: step 0 is written as 1, and step -1 as
    // 0.
    return isOnline() && writeParameterSingleDirect(currentProcessWrite, static_cast<unsigned int>(step + 1));
}

bool MachineControl::getCurrentProcess(int &step)
{
    int number = 0;
    const bool read = isOnline() && readParameterSingle(currentProcessRead, number);
    // Reverses the shift of setCurrentProcess(). After a failed read number is still 0, so step
    // becomes -1.
    step = number - 1;
    return read;
}

// The return value tells whether the exchange worked, available whether messages holds new words.
// With nothing pending the call returns true, sets available to false and leaves messages as it
// was.
bool MachineControl::getAxesMessages(bool &available, std::vector<int> &messages)
{
    int flag = 0;
    if (!isOnline() || !readParameterSingle(axisMessage, flag)) {
        available = false;
        return false;
    }
    if (flag == 0) {
        available = false;
        return true;
    }
    // The vector only grows; in a longer one the entries past NR_OF_MESSAGES keep their old
    // content.
    if (messages.size() < static_cast<std::size_t>(Globals::NR_OF_MESSAGES))
        messages.resize(Globals::NR_OF_MESSAGES, 0);
    // A pending message whose words could not be read is no message.
    available = readParameterArray(axisMessageValues, Globals::NR_OF_MESSAGES, messages);
    return available;
}

bool MachineControl::getDiagnosticState(diagnose::DiagnosticState &state)
{
    // The state object itself tells how many signals to read, one byte each. If the read fails it
    // is set to all false, so callers need the return value to tell this from real signals.
    std::vector<bool> bits(static_cast<std::size_t>(state.getNrOfSignals()), false);
    const bool read = isOnline() && readParameterArray(diagnosticBits, state.getNrOfSignals(), bits);
    state.set(bits);
    return read;
}

bool MachineControl::getDiagnosticInfo(diagnose::DiagnosticInfo &info)
{
    std::vector<int> values(static_cast<std::size_t>(info.getNrOfInfos()), 0);
    const bool read = isOnline() && readParameterArray(devices, info.getNrOfInfos(), values);
    // As with the signals, a failed read passes zeros on; DiagnosticProcess emits its update only
    // when the result is true.
    info.set(values);
    return read;
}

} // namespace machine
