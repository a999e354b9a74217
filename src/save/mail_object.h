#pragma once
// One mail as a JSON object, the same in the mail file and the cloud's mail
// section: "type", "id", "msg", "cnt", "time", "sender" and the option "opt".
#include <json/json.h>

#include "app/rules/mail.h"

Json::Value mailObject(const MailInfo& mail);
// Takes each key of the right type, cut to the field's width; the others
// leave the field as it was.
void readMailObject(const Json::Value& object, MailInfo& mail);
// A new mail from its object; the returned reference is its only one.
eng::RefPtr<MailInfo> newMailFromObject(const Json::Value& object);
