#pragma once

class ZcDbDatabase;

// The host's services to database code: which drawing the user works on.
class ZcDbHostApplicationServices {
public:
    ZcDbDatabase* workingDatabase() const;
    void setWorkingDatabase(ZcDbDatabase* database);
};

ZcDbHostApplicationServices* zcdbHostApplicationServices();
