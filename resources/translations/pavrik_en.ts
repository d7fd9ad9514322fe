<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>dx_core::UserRole</name>
    <message>
        <source>User</source>
        <translation>User</translation>
    </message>
    <message>
        <source>Supervisor</source>
        <translation>Supervisor</translation>
    </message>
    <message>
        <source>Developer</source>
        <translation>Developer</translation>
    </message>
</context>
</TS>
