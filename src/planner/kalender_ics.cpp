#include "planner/kalender.h"

#include <libical/ical.h>

#include <cstdlib>
#include <memory>

#include "app/app_info.h"
#include "planner/pruefplan.h"

using namespace Qt::StringLiterals;

namespace {

struct KomponenteFrei {
    void operator()(icalcomponent* c) const { icalcomponent_free(c); }
};
using Komponente = std::unique_ptr<icalcomponent, KomponenteFrei>;

icaltimetype datum(int jahr, int monat, int tag) {
    icaltimetype d = icaltime_null_date();
    d.year = jahr;
    d.month = monat;
    d.day = tag;
    d.is_date = 1;
    return d;
}

} // namespace

IcsDatei schreibeIcs(const QList<KalenderTermin>& termine, int erinnerungTage, const QDateTime& stempel) {
    IcsDatei datei;
    icalerror_clear_errno();
    Komponente kalender(icalcomponent_new(ICAL_VCALENDAR_COMPONENT));
    if (!kalender) {
        datei.fehler = u"libical could not create a calendar"_s;
        return datei;
    }
    const QByteArray prodId = u"-//Kesvano//Kesvano %1//DE"_s.arg(AppInfo::version()).toUtf8();
    icalcomponent_add_property(kalender.get(), icalproperty_new_version("2.0"));
    icalcomponent_add_property(kalender.get(), icalproperty_new_prodid(prodId.constData()));
    icalcomponent_add_property(kalender.get(), icalproperty_new_calscale("GREGORIAN"));
    icalcomponent_add_property(kalender.get(), icalproperty_new_method(ICAL_METHOD_PUBLISH));

    const QDateTime utc = stempel.toUTC();
    icaltimetype dtstamp = icaltime_null_time();
    dtstamp.year = utc.date().year();
    dtstamp.month = utc.date().month();
    dtstamp.day = utc.date().day();
    dtstamp.hour = utc.time().hour();
    dtstamp.minute = utc.time().minute();
    dtstamp.second = utc.time().second();
    dtstamp.zone = icaltimezone_get_utc_timezone();

    for (const KalenderTermin& t : termine) {
        icalcomponent* ereignis = icalcomponent_new(ICAL_VEVENT_COMPONENT);
        const int jahr = Pruefplan::jahrVon(t.monat);
        const int monat = Pruefplan::monatImJahrVon(t.monat);
        const icaltimetype beginn = datum(jahr, monat, 1);
        // An all-day event ends (exclusively) on the next day.
        const icaltimetype ende = datum(jahr, monat, 2);
        icalcomponent_add_property(ereignis, icalproperty_new_uid(t.uid.toUtf8().constData()));
        icalcomponent_add_property(ereignis, icalproperty_new_dtstamp(dtstamp));
        icalcomponent_add_property(ereignis, icalproperty_new_dtstart(beginn));
        icalcomponent_add_property(ereignis, icalproperty_new_dtend(ende));
        icalcomponent_add_property(ereignis,
                                   icalproperty_new_summary(t.zusammenfassung.toUtf8().constData()));
        icalcomponent_add_property(ereignis,
                                   icalproperty_new_description(t.beschreibung.toUtf8().constData()));
        icalcomponent_add_property(ereignis, icalproperty_new_transp(ICAL_TRANSP_TRANSPARENT));

        icalcomponent* alarm = icalcomponent_new(ICAL_VALARM_COMPONENT);
        icaltriggertype ausloeser;
        ausloeser.time = icaltime_null_time();
        ausloeser.duration = icaldurationtype_null_duration();
        ausloeser.duration.is_neg = erinnerungTage > 0 ? 1 : 0;
        ausloeser.duration.days = unsigned(erinnerungTage);
        icalcomponent_add_property(alarm, icalproperty_new_action(ICAL_ACTION_DISPLAY));
        icalcomponent_add_property(alarm, icalproperty_new_trigger(ausloeser));
        icalcomponent_add_property(alarm, icalproperty_new_description(t.erinnerung.toUtf8().constData()));
        icalcomponent_add_component(ereignis, alarm);
        icalcomponent_add_component(kalender.get(), ereignis);
    }
    if (icalerrno != ICAL_NO_ERROR) {
        datei.fehler = u"libical: %1"_s.arg(QString::fromUtf8(icalerror_strerror(icalerrno)));
        return datei;
    }
    char* text = icalcomponent_as_ical_string_r(kalender.get());
    if (!text) {
        datei.fehler = u"libical could not write the calendar"_s;
        return datei;
    }
    datei.bytes = QByteArray(text);
    std::free(text);
    return datei;
}
