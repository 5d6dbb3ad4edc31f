"""The outside readers a plan written by the main job must satisfy: ezdxf reads it with a clean
audit, and LibreCAD opens it (it prints it to a PDF)."""
import os
import subprocess
import tempfile

import ezdxf


def read_audited(path):
    """The drawing as ezdxf reads it, after an audit that must find no errors."""
    doc = ezdxf.readfile(path)
    auditor = doc.audit()
    assert not auditor.errors, [str(e) for e in auditor.errors]
    return doc


def librecad_prints(path):
    with tempfile.TemporaryDirectory() as folder:
        env = dict(os.environ, QT_QPA_PLATFORM="offscreen", XDG_RUNTIME_DIR=folder)
        subprocess.run(["librecad", "dxf2pdf", "-a", "-t", folder, path],
                       check=True, timeout=120, env=env, capture_output=True)
        printed = os.path.join(folder, os.path.basename(path)[:-4] + ".pdf")
        assert os.path.getsize(printed) > 0, printed
