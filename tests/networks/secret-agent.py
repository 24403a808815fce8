#!/usr/bin/python3
"""A user's keyring agent for NetworkManager, as a desktop's would be: it registers with the agent
manager and answers GetSecrets with one psk for the one connection it is told about (by UUID),
NoSecrets for any other. Prints "ready" once registered; runs until killed.
Usage: secret-agent.py CONNECTION-UUID PSK"""
import sys

import dbus
import dbus.mainloop.glib
import dbus.service
from gi.repository import GLib

AGENT_IFACE = 'org.freedesktop.NetworkManager.SecretAgent'
AGENT_PATH = '/org/freedesktop/NetworkManager/SecretAgent'


class Agent(dbus.service.Object):
    def __init__(self, bus, uuid, psk):
        super().__init__(bus, AGENT_PATH)
        self.uuid = uuid
        self.psk = psk

    @dbus.service.method(AGENT_IFACE, in_signature='a{sa{sv}}osasu', out_signature='a{sa{sv}}')
    def GetSecrets(self, connection, _path, setting_name, _hints, _flags):
        if connection['connection']['uuid'] != self.uuid or setting_name != '802-11-wireless-security':
            raise dbus.exceptions.DBusException(
                'no secrets here', name='org.freedesktop.NetworkManager.SecretAgent.NoSecrets')
        return {setting_name: {'psk': dbus.String(self.psk, variant_level=1)}}

    @dbus.service.method(AGENT_IFACE, in_signature='os')
    def CancelGetSecrets(self, _path, _setting_name):
        pass

    @dbus.service.method(AGENT_IFACE, in_signature='a{sa{sv}}o')
    def SaveSecrets(self, _connection, _path):
        pass

    @dbus.service.method(AGENT_IFACE, in_signature='a{sa{sv}}o')
    def DeleteSecrets(self, _connection, _path):
        pass


def main():
    uuid, psk = sys.argv[1], sys.argv[2]
    dbus.mainloop.glib.DBusGMainLoop(set_as_default=True)
    bus = dbus.SystemBus()
    agent = Agent(bus, uuid, psk)  # noqa: F841 (exported while it lives)
    manager = bus.get_object('org.freedesktop.NetworkManager', '/org/freedesktop/NetworkManager/AgentManager')
    manager.Register('org.tavlo.test.keyring', dbus_interface='org.freedesktop.NetworkManager.AgentManager')
    print('ready', flush=True)
    GLib.MainLoop().run()


if __name__ == '__main__':
    main()
