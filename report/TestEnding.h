#pragma once

class TenFrameAct;
class MarkTenFrame;
