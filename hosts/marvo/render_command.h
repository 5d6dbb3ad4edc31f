#pragma once

#include <string>
#include <vector>

// `marvo render PLAN.dxf -o OUT.png|svg|pdf [options]`: the arguments after "render". Returns
// the process exit code: 0 drawn, 1 the drawing or the picture failed, 2 the arguments are wrong.
int RunRenderCommand(const std::vector<std::string>& args);
