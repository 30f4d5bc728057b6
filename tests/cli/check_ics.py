#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Checks an iCalendar file of kavmelo-cli against the rules of RFC 5545 that
calendar programs rely on, then parses it back with libical (what GNOME
Calendar reads with) and with python3-icalendar. Prints each event's date and
summary, as parsed, one a line; exits 1 with the fault otherwise."""
import datetime
import re
import sys

import gi
import icalendar

gi.require_version('ICalGLib', '3.0')
from gi.repository import ICalGLib  # noqa: E402


def fail(text):
    print(text, file=sys.stderr)
    sys.exit(1)


def check_lines(data):
    if not data.endswith(b'\r\n'):
        fail('the file does not end with CR LF')
    physical = data[:-2].split(b'\r\n')
    for number, line in enumerate(physical, 1):
        if b'\n' in line or b'\r' in line:
            fail(f'line {number}: a line end other than CR LF')
        if len(line) > 75:
            fail(f'line {number}: {len(line)} octets, more than 75')
        try:
            line.decode('utf-8')
        except UnicodeDecodeError:
            fail(f'line {number}: folded inside a UTF-8 sequence')
    unfolded = []
    for line in physical:
        if line.startswith((b' ', b'\t')):
            unfolded[-1] += line[1:]
        else:
            unfolded.append(line)
    return [line.decode('utf-8') for line in unfolded]


ESCAPED_TEXT = re.compile(r'^(?:[^\\;,]|\\[\\;,nN])*$')


def check_content(lines):
    if lines[0] != 'BEGIN:VCALENDAR' or lines[-1] != 'END:VCALENDAR':
        fail('not one VCALENDAR')
    if 'BEGIN:VEVENT' not in lines:
        fail('a VCALENDAR needs one component at least')
    if 'VERSION:2.0' not in lines or not any(line.startswith('PRODID:') for line in lines):
        fail('VERSION or PRODID is missing')
    uids = set()
    event = None
    for line in lines:
        name, _, value = line.partition(':')
        if line == 'BEGIN:VEVENT':
            event = {}
        elif line == 'END:VEVENT':
            for needed in ('UID', 'DTSTAMP', 'DTSTART;VALUE=DATE', 'DTEND;VALUE=DATE', 'SUMMARY'):
                if needed not in event:
                    fail(f'an event without {needed}')
            if event['UID'] in uids:
                fail(f'UID {event["UID"]} twice')
            uids.add(event['UID'])
            if not re.fullmatch(r'\d{8}T\d{6}Z', event['DTSTAMP']):
                fail(f'DTSTAMP {event["DTSTAMP"]} is not a UTC date-time')
            start = datetime.datetime.strptime(event['DTSTART;VALUE=DATE'], '%Y%m%d').date()
            end = datetime.datetime.strptime(event['DTEND;VALUE=DATE'], '%Y%m%d').date()
            if end != start + datetime.timedelta(days=1):
                fail(f'the event of {start} does not end the next day')
            event = None
        elif event is not None:
            event[name] = value
            if name in ('SUMMARY', 'DESCRIPTION') and not ESCAPED_TEXT.match(value):
                fail(f'{name} is not escaped: {value}')
    return len(uids)


def check_libical(text, count):
    component = ICalGLib.Component.new_from_string(text)
    if component is None:
        fail('libical cannot read the file')
    # Its check of the properties each component must, may and must not
    # have, iTIP's among them.
    if not component.check_restrictions() or 'X-LIC-ERROR' in component.as_ical_string():
        fail('libical reports an error: ' + component.as_ical_string())
    if component.count_components(ICalGLib.ComponentKind.VEVENT_COMPONENT) != count:
        fail('libical reads another number of events')


def main():
    data = open(sys.argv[1], 'rb').read()
    count = check_content(check_lines(data))
    text = data.decode('utf-8')
    check_libical(text, count)
    calendar = icalendar.Calendar.from_ical(text)
    events = calendar.walk('VEVENT')
    if len(events) != count:
        fail('icalendar reads another number of events')
    for event in events:
        print(f'{event.decoded("DTSTART").isoformat()}\t{event["SUMMARY"]}')


main()
