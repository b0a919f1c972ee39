# Device data model: the settings record, per-model defaults, device words,
# versions, the model catalogue, MD5, FM and speed-dial helpers. Portable.
target_sources(device PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/CameraWordAccessors.cpp
  ${CMAKE_CURRENT_LIST_DIR}/DefaultsBasicWordModels.cpp
  ${CMAKE_CURRENT_LIST_DIR}/DefaultsClassicHeadsets.cpp
  ${CMAKE_CURRENT_LIST_DIR}/DefaultsCompactModels.cpp
  ${CMAKE_CURRENT_LIST_DIR}/DefaultsFeatureModels.cpp
  ${CMAKE_CURRENT_LIST_DIR}/DeviceProfile.cpp
  ${CMAKE_CURRENT_LIST_DIR}/DeviceProfileAccessors.cpp
  ${CMAKE_CURRENT_LIST_DIR}/DeviceProfileDefaults.cpp
  ${CMAKE_CURRENT_LIST_DIR}/FeatureWord.cpp
  ${CMAKE_CURRENT_LIST_DIR}/FmFrequency.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Md5.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ModelCatalogue.cpp
  ${CMAKE_CURRENT_LIST_DIR}/SettingSubPages.cpp
  ${CMAKE_CURRENT_LIST_DIR}/SettingsDiffer.cpp
  ${CMAKE_CURRENT_LIST_DIR}/SpeedDialStrings.cpp
  ${CMAKE_CURRENT_LIST_DIR}/SubPageCaption.cpp
  ${CMAKE_CURRENT_LIST_DIR}/VersionCompare.cpp
)
target_include_directories(device PUBLIC ${PROJECT_SOURCE_DIR})
target_link_libraries(device PUBLIC afx texts)
