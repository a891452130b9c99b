#pragma once

namespace orvin {

class document;
class tbasicstatus;

/// The main window's status bar: what the program is doing, and the figures of the PNG.
class status_line {
public:
  explicit status_line(tbasicstatus& bar);

  void describe(const document& shown);

  /// Says "Working..." for as long as it lives. What it shows is painted at once, as the main loop is not running.
  class [[nodiscard]] working {
  public:
    explicit working(status_line& line);
    ~working();
    working(const working&) = delete;
    working& operator=(const working&) = delete;

    void setprogress(int percent) const;

  private:
    tbasicstatus& bar_;
  };

private:
  tbasicstatus& bar_;
};

}  // namespace orvin
