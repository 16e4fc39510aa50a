/*
 * Passes the update client's calls on to the one OtaController inside Holder, so that code using
 * the header need not include the controller. Results, cancelling and progress reports are
 * therefore the controller's.
 */
#include "ZRKTRemoteControlService/ota/OtaServer.h"

#include "ZRKTRemoteControlService/ota/OtaController.h"

struct OtaServer::Holder {
    OtaController controller;
};

OtaServer::OtaServer() : holder_(std::make_unique<Holder>()) {}
// Defined here because unique_ptr can only delete Holder where its type is complete.
OtaServer::~OtaServer() = default;

void OtaServer::SetConfig(OtaBaseInfo server, CurrentAppInfo app)
{
    holder_->controller.SetConfig(std::move(server), std::move(app));
}
UpdateVersionInfo OtaServer::GetUpdateVersion() { return holder_->controller.GetUpdateVersion(); }
bool OtaServer::DownLoadNewVersion(const char* path) { return holder_->controller.DownLoadNewVersion(path); }
void OtaServer::DownLoadCancel() { holder_->controller.DownLoadCancel(); }
bool OtaServer::SingleUpdate(const char* url, std::string md5, const char* path)
{
    return holder_->controller.SingleUpdate(url, std::move(md5), path);
}
void OtaServer::SetCallbackProgress(OtaServerCallback* callback)
{
    holder_->controller.SetCallbackProgress(callback);
}
