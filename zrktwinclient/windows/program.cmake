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
target_link_libraries(QuorvelDorudCore PUBLIC Formkit zr_formkit_messagewindow ZRServiceDiscovery)

# The pictures these windows name in their style sheets. An object library,
# so that the resources register themselves in every program that links
# the core (a static library would drop their initialisers).
add_library(QuorvelDorudProgramImages OBJECT ${CMAKE_CURRENT_SOURCE_DIR}/../Resources/program/program.qrc)
set_target_properties(QuorvelDorudProgramImages PROPERTIES AUTORCC ON)
target_link_libraries(QuorvelDorudProgramImages PRIVATE Qt5::Core)
target_sources(QuorvelDorudCore INTERFACE $<TARGET_OBJECTS:QuorvelDorudProgramImages>)
