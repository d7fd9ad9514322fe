<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>ConfirmationDialog</name>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DateTimeManager</name>
    <message>
        <source>January</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>February</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>March</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>April</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>May</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>June</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>July</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>August</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>September</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>October</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>November</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>December</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MaterialDatabase</name>
    <message>
        <source>Aluminum</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copper</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stainless Steel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Steel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zinc</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MaterialTypeModel</name>
    <message>
        <source>Favourites</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ParameterConsistencyCheckerImpl</name>
    <message>
        <source>The following parameters are getting added: 
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The following parameters are getting updated: 
</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ParameterDatabase</name>
    <message>
        <source>Number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Minimum</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Maximum</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ValueLocked</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reference point</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Maximum bending angle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>V manual</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Speed automatic</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Automatic powermode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>V Powermode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Direction</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Acceleration</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Deceleration</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Residence time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zero-point tolerance</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Minimum engine speed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Encoder resolution</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Output speed transmission</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Output speed gear</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nominal engine speed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Maximum eninge speed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Increments per motor rotation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dead time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tjerk</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>VKV</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>VVU</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Contouring tolerance</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Positioning tolerance</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Direction of referencing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Long-term test</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reference point left</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reference point right</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Minimum position</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Maximum position</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Timeout</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dynamic bending beam lowering</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Spindle pitch</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Power-on tolerance</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Control active</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Maximum height</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Safety stop</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Automatic up</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hemgap up</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Angle for automatic CB-clearance</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Drilling hole distance</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Eccentric lifting range</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Eccentric pivot offset</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Eccentric offset</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Minimum speed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tool height</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Monitoring 15mm down</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Safety closing speed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Monitoring 15mm up</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Basic value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clamping pressure</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Direction of referecing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Minimum Position</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Maximum Position</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clamping beam adjustment for hem</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Maximum input length</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Software limit switch front</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Software limit switch rear</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move back</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Maximum travel distance</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Backgauge off</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Maximum engine speed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Spindle pitch left</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>BG height top</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>BG height bottom</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Spindle pitch right</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Distance stop spindle middle left</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Distance stop spindle middle right</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Distance spindle middle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Maximum backgauge offset</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Backgauge type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lowering active</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Software limit switch normal for special finger</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lowering point</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lowering manual</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Finger length</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Finger selected</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Special finger difference</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Automatic emergency stop</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enable stamping</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Configuration</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Machine type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shear installed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bending edge offset</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Machine length</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Machine number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Year of manufacture</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bending beam pivot</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Connection voltage</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Machine timeout</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Backgauge spindle / belt type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tapered Backgauge</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Neutral plane</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>K-Factor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Light barrier installed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Machine configuration</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Backgauge configuration</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clearance</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clearance hems</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Setup mode light barrier</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sidestand offset</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sequence diagnosis</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Electric axis configuration</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>KT52 Upgrade</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ZEM30 Upgrade</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exhibition mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Version</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Safety switch 15 mm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Limit switch BB bottom</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reference switch BG left</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reference switch BG right</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Limit switch BG bottom</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Push button BG forwards</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Push button BG backwards</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Push button BG fast</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Key switch machine on</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Push button reset</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Limit switch shear</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CB close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>BB open</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CB open</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CB left</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CB right</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CB adjustment left</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CB adjustment right</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>BB left</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>BB right</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>BB adjustment left</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>BB adjustment right</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>BG left</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>BG right</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pivot adjustment left</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pivot adjustment right</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pedal</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SecureStorage</name>
    <message>
        <source>Do you want to reset connections (wifi and network drives)? This removes the data stored within the secure storage.

Really reset?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reset</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ToolDescriptor</name>
    <message>
        <source>Id</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>System</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kinematic</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Height</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Angle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Radius</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Width</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>dx_core::UserRole</name>
    <message>
        <source>User</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Supervisor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Developer</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
