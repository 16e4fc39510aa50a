# The program's own windows: sources, their pictures.
target_sources(QuorvelDorudCore PRIVATE
  PinCodeLineEdit.cpp ZRCaretStyle.cpp
  ZRNotifyMsgDialog.cpp ZRNotifyMsgDialog.ui
  ZRMainMenu.cpp ZRMainMenu.ui
  GraphicsItem.cpp GraphicsScene.cpp ZRLinkAnimationWidget.cpp
  ZRSystemTray.cpp
  DongleStateWidget.cpp DongleClient.cpp
  ServiceRecordOrder.cpp DiscoveryCode.cpp
  ZRServiceDiscoveryItem.cpp ZRServiceDiscoveryItem.ui
  ZRKTWinClient.cpp ZRKTWinClientCodeEntry.cpp ZRKTWinClientReceiverList.cpp ZRKTWinClient.ui)

# The settings page and the consent card, with the product's page addresses.
target_sources(QuorvelDorudCore PRIVATE
  PageAddress.cpp ZRSettingDialog.cpp ZRSettingDialog.ui ZRUserExperiencePlan.cpp ZRUserExperiencePlan.ui)

# The account-service records' members: objects of every program that
# links the core, so the GUI program carries them though nothing calls them.
add_library(QuorvelDorudAccountRecords OBJECT ${CMAKE_CURRENT_SOURCE_DIR}/ZRAccountSystem.cpp)
target_link_libraries(QuorvelDorudAccountRecords PRIVATE zr_shared)
target_sources(QuorvelDorudCore INTERFACE $<TARGET_OBJECTS:QuorvelDorudAccountRecords>)
target_link_libraries(QuorvelDorudCore PUBLIC Formkit zr_formkit_messagewindow ZRServiceDiscovery)

# The pictures these windows name in their style sheets. An object library,
# so that the resources register themselves in every program that links
# the core (a static library would drop their initialisers).
add_library(QuorvelDorudProgramImages OBJECT ${CMAKE_CURRENT_SOURCE_DIR}/../Resources/program/program.qrc)
set_target_properties(QuorvelDorudProgramImages PROPERTIES AUTORCC ON)
target_link_libraries(QuorvelDorudProgramImages PRIVATE Qt5::Core)
target_sources(QuorvelDorudCore INTERFACE $<TARGET_OBJECTS:QuorvelDorudProgramImages>)
