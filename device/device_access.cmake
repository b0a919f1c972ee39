# Device access: the vendor HID channel, scans and probes, the USB presence probe,
# the download helper and the server address. Included by device/CMakeLists.txt.
target_sources(device PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/HidWordOrder.cpp
  ${CMAKE_CURRENT_LIST_DIR}/DevicePathIds.cpp
  ${CMAKE_CURRENT_LIST_DIR}/DownloadBody.cpp
  ${CMAKE_CURRENT_LIST_DIR}/UsbPresenceProbe.cpp)
target_link_libraries(device PUBLIC usbseam)
if(VELACOR_WINDOWS)
  target_sources(device PRIVATE
    ${CMAKE_CURRENT_LIST_DIR}/HidChannel.cpp
    ${CMAKE_CURRENT_LIST_DIR}/HidDeviceScan.cpp
    ${CMAKE_CURRENT_LIST_DIR}/HidDeviceProbes.cpp
    ${CMAKE_CURRENT_LIST_DIR}/VoicePromptWriter.cpp
    ${CMAKE_CURRENT_LIST_DIR}/DownloadUrl.cpp
    ${CMAKE_CURRENT_LIST_DIR}/GetMainDialog.cpp)
  target_link_libraries(device PUBLIC hidseam afxwin)
endif()
