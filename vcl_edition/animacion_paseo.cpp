// The figure's walk: walls, zones, the bubble's words and the doors in its move, the click
// that sends it walking and the double click that sends it through a door.

#include <QPainter>
#include <cmath>

#include "data/entradas.h"
#include "vcl_edition/animacion.h"
#include "vcl_edition/laberinto_plano.h"

using namespace laberinto;

// ---------------------------------------------------------------------------
// The figure's move
// ---------------------------------------------------------------------------

void TPlayerSprite::Mover(int n) {
  Tform9* f = laberinto_;
  ImageSprite::DoMove(n);
  PosJugadorX = redondear(X);
  PosJugadorY = redondear(Y);
  const int px = PosJugadorX;
  const int py = PosJugadorY;
  auto imagen = [&](const QString& nombre) { setImage(f->Imagen(nombre)); };
  auto parar = [&](bool& direccion, const char* primera) {
    if (!direccion) return;
    direccion = false;
    imagen(QLatin1String(primera));
  };
  auto pararArriba = [&] { parar(AndaArriba, "manup01"); };
  auto pararAbajo = [&] { parar(AndaAbajo, "mandown01"); };
  auto pararDerecha = [&] { parar(AndaDerecha, "mander01"); };
  auto pararIzquierda = [&] { parar(AndaIzquierda, "manizq01"); };

  // Walls of every move.
  if (px <= -546) pararIzquierda();
  if (px >= -13 && Y <= -897) pararDerecha();
  if (Y >= -663 && Y <= -200 && px <= -313) pararIzquierda();
  if (px >= 580 && Y >= -549 && Y <= -200) pararDerecha();
  if (entre(py, -417, -124) && (px <= -3 || px >= 60)) py <= -200 ? pararAbajo() : pararArriba();
  if (entre(py, -766, -473) && (px <= -330 || px >= 551 || entre(px, -247, 468))) py <= -549 ? pararAbajo() : pararArriba();
  if (py <= -822) py <= -898 ? pararAbajo() : pararArriba();

  // Zones: each acts once per visit.
  EnZonaCertificados = px >= 740;
  EnZonaSalida = X < -120 && Y > -100;
  EnZonaMenu = X > 200 && Y > -100;
  if (!EnZonaCertificados) ZonaCertificadosAtendida = false;
  if (!EnZonaSalida) ZonaSalidaAtendida = false;
  if (!EnZonaMenu) ZonaMenuAtendida = false;

  // The bubble's words by where the figure stands.
  for (int k = 1; k <= 4; ++k) LineasBocadillo[k].clear();
  if (f->Bocadillo) f->Bocadillo->Visible = false;
  auto decir = [&](const QString& a, const QString& b, const QString& c, const QString& d) {
    if (f->Bocadillo) f->Bocadillo->Visible = true;
    LineasBocadillo[1] = a;
    LineasBocadillo[2] = b;
    LineasBocadillo[3] = c;
    LineasBocadillo[4] = d;
  };
  if (py >= -173) decir(txt[38], txt[448], txt[449], txt[640]);
  if (entre(py, -520, -390) && entre(px, -70, 200)) decir(txt[450], txt[451], txt[452], txt[453]);
  if (entre(py, -850, -600) && (entre(px, -450, -250) || entre(px, 400, 600)))
    decir(txt[454], txt[455], txt[456], txt[414]);
  if (px > 1200)
    decir(QStringLiteral("    Estas perdido..."), QStringLiteral("    ¡¡¡¡  Vuelve  !!!!"),
          QStringLiteral("    Es mejor seguir "), QStringLiteral("    estudiando."));

  if (Introduccion) {
    if (f->Bocadillo) {
      f->Bocadillo->X = X + 60;
      f->Bocadillo->Y = Y - 30;
    }
    Y -= PasoIntro;
    if (Y < -167) Introduccion = false;
    imagen(QStringLiteral("manup01"));
  } else {
    // Walls of the walk after the opening.
    if (entre(py, -313, -127)) {
      if (px <= 0) pararIzquierda();
      if (px >= 57) pararDerecha();
    }
    if (entre(py, -662, -499)) {
      if (entre(px, -254, -241)) pararDerecha();
      if (entre(px, 471, 484)) pararIzquierda();
      if (px >= 548) pararDerecha();
    }
    if (entre(py, -1011, -825) && entre(px, -454, -441)) pararDerecha();
    if (py >= -200) {
      if (px <= -153) pararIzquierda();
      if (px >= 227) pararDerecha();
    }
    if (py >= 53) AndaAbajo = false;

    // Arrival at the clicked target.
    const bool vertical = AndaArriba || AndaAbajo;
    const bool horizontal = AndaDerecha || AndaIzquierda;
    const bool llegaX = px >= DestinoX - 10;
    const bool llegaXIzq = px <= DestinoX - 10;
    const bool llegaArriba = py <= DestinoY - 30;
    const bool llegaAbajo = py >= DestinoY - 30;
    if (AndaArriba && !horizontal) {
      if (llegaArriba) pararArriba();
    } else if (AndaAbajo && !horizontal) {
      if (llegaAbajo) pararAbajo();
    } else if (AndaIzquierda && !vertical) {
      if (llegaXIzq) pararIzquierda();
    } else if (AndaDerecha && !vertical) {
      if (llegaX) pararDerecha();
    } else if (AndaArriba && AndaDerecha) {
      if (llegaX && llegaArriba) {
        AndaArriba = AndaDerecha = false;
        imagen(QStringLiteral("manupder01"));
      }
    } else if (AndaArriba && AndaIzquierda) {
      if (llegaXIzq && llegaArriba) {
        AndaArriba = AndaIzquierda = false;
        imagen(QStringLiteral("manupizq01"));
      }
    } else if (AndaAbajo && AndaDerecha) {
      if (llegaX && llegaAbajo) {
        AndaAbajo = AndaDerecha = false;
        imagen(QStringLiteral("mandoder01"));
      }
    } else if (AndaAbajo && AndaIzquierda) {
      if (llegaXIzq && llegaAbajo) {
        AndaAbajo = AndaIzquierda = false;
        imagen(QStringLiteral("mandoizq01"));
      }
    }

    // Doors: walking in and back out; these run after the walls, so a walk into a door
    // goes through the wall that would stop it.
    const auto* abierta = f->Imagen2(QStringLiteral("puer3"));
    auto abrirElegidas = [&](platform::ImageSprite* const* puertas, const bool* elegidas, int cuantas) {
      for (int k = 1; k <= cuantas; ++k)
        if (elegidas[k] && puertas[k]) puertas[k]->setImage(abierta);
    };
    const platform::ImageSprite* arriba1 = f->PuertasArriba[1];
    const platform::ImageSprite* media1 = f->PuertasMedia[1];
    if (EntrandoArriba && arriba1) {
      for (int k = 1; k <= 6; ++k) {
        const platform::ImageSprite* p = f->PuertasArriba[k];
        if (!PuertaArribaElegida[k] || !p || !(px > p->X && px < p->X + p->Width - 50)) continue;
        AndaArriba = true;
        AndaDerecha = AndaIzquierda = false;
        abrirElegidas(f->PuertasArriba, PuertaArribaElegida, 6);
        if (py < arriba1->Y - 150) {
          EntrandoArriba = false;
          PuertaCruzada = true;
        }
        break;
      }
    }
    if (SaliendoArriba && arriba1) {
      if (py < arriba1->Y + 100) {
        AndaArriba = false;
        AndaAbajo = true;
        abrirElegidas(f->PuertasArriba, PuertaArribaElegida, 6);
      } else {
        for (bool& e : PuertaArribaElegida) e = false;
        SaliendoArriba = false;
      }
    }
    if (EntrandoMedia && media1 && py < media1->Y + media1->Height && RatonX > px - 70 && RatonX < px + 70) {
      bool bajoPuerta = false;
      for (int k = 1; k <= 3; ++k) {
        const platform::ImageSprite* p = f->PuertasMedia[k];
        if (p && px > p->X && px < p->X + p->Width - 50) bajoPuerta = true;
      }
      if (bajoPuerta) {
        AndaArriba = true;
        AndaDerecha = AndaIzquierda = false;
        abrirElegidas(f->PuertasMedia, PuertaMediaElegida, 3);
        if (py < media1->Y - 150) {
          EntrandoMedia = false;
          PuertaCruzada = true;
        }
      }
    }
    if (SaliendoMedia && media1) {
      if (py < media1->Y + 100) {
        AndaArriba = false;
        AndaAbajo = true;
        abrirElegidas(f->PuertasMedia, PuertaMediaElegida, 3);
      } else {
        for (bool& e : PuertaMediaElegida) e = false;
        SaliendoMedia = false;
      }
    }

    // The step, with the walking pictures.
    const double d = n * PasoMovimiento;
    const char* familia = nullptr;
    if (AndaArriba && !AndaDerecha && !AndaIzquierda) {
      Y -= d;
      familia = "manup";
    } else if (AndaArriba && AndaDerecha) {
      Y -= d;
      X += d;
      familia = "manupder";
    } else if (AndaArriba && AndaIzquierda) {
      Y -= d;
      X -= d;
      familia = "manupizq";
    } else if (AndaAbajo && !AndaDerecha && !AndaIzquierda) {
      Y += d;
      familia = "mandown";
    } else if (AndaAbajo && AndaDerecha) {
      Y += d;
      X += d;
      familia = "mandoder";
    } else if (AndaAbajo && AndaIzquierda) {
      Y += d;
      X -= d;
      familia = "mandoizq";
    } else if (AndaDerecha) {
      X += d;
      familia = "mander";
    } else if (AndaIzquierda) {
      X -= d;
      familia = "manizq";
    }
    if (familia) {
      if (ContadorPaso >= 10 && ContadorPaso <= 64 && (ContadorPaso - 4) % 6 == 0)
        imagen(QStringLiteral("%1%2").arg(QLatin1String(familia)).arg((ContadorPaso - 4) / 6, 2, 10, QLatin1Char('0')));
      ContadorPaso += 2;
      if (ContadorPaso > 68) ContadorPaso = 10;
    }

    // Head-up display: mini-map, magnifier, exit door and the figure's mark.
    if (f->MarcoMapa && f->Lupa && f->PuertaSalida && f->Diana) {
      platform::ImageSprite* m = f->MarcoMapa;
      m->X = X - 482;
      m->Y = Y + 348;
      m->setZ(9);
      f->Lupa->X = m->X + m->Width;
      f->Lupa->Y = m->Y;
      f->Lupa->setZ(10);
      f->PuertaSalida->X = m->X + m->Width;
      f->PuertaSalida->Y = m->Y + f->Lupa->Height - 1;
      f->PuertaSalida->setZ(10);
      f->Diana->X = m->X + 30 + X / 24;
      f->Diana->Y = m->Y + 70 + Y / 18;
      f->Diana->setZ(10);
    }
    // The band that hides what lies above the doors.
    const platform::ImageSprite* pared = EntrandoMedia ? f->ParedMedia : f->ParedArriba;
    if (f->Banda && pared) {
      f->Banda->X = X - 374;
      f->Banda->Y = redondear(pared->Y - f->Banda->Height + 10);
    }
    if (EntrandoArriba) abrirElegidas(f->PuertasArriba, PuertaArribaElegida, 6);
    if (EntrandoMedia) abrirElegidas(f->PuertasMedia, PuertaMediaElegida, 3);
    if (f->Bocadillo) {
      f->Bocadillo->X = X + 60;
      f->Bocadillo->Y = Y - 30;
    }
  }

  // The camera keeps the figure in the middle of the screen.
  platform::SpriteEngine* e = engine();
  e->EngineX = e->Width / 2 - X - Width / 2;
  e->EngineY = e->Height / 2 - Y - Height / 2;
}

// ---------------------------------------------------------------------------
// The clicks and the door crossed
// ---------------------------------------------------------------------------

void Tform9::abrirPuertaCruzada() {
  PuertaCruzada = false;
  for (int k : {1, 3, 2})
    if (PuertaMediaElegida[k]) {
      switch (k) {
        case 1: LabelCuesBClick(); break;
        case 2: LabelProfeClick(); break;
        default: LabelCuesEClick(); break;
      }
      SaliendoMedia = true;
    }
  for (int k = 1; k <= 6; ++k)
    if (PuertaArribaElegida[k]) {
      switch (k) {
        case 1: LabelCarrerasClick(); break;
        case 2: LabelCatClick(); break;
        case 3: LabelFpSClick(); break;
        case 4: LabelItiClick(); break;
        case 5: LabelFPMClick(); break;
        default: LabelFPipClick(); break;
      }
      SaliendoArriba = true;
    }
}

void Tform9::DXDrawClick() {
  if (!Jugador || EnCortinilla()) return;
  TituloVisible = false;
  if (SobreSalida) {
    cerrarLaberinto();
    return;
  }
  if (SobreLupa || SobreMapa) {
    CortinillaSalida([this] { IrAlMenuPrincipal(); });
    return;
  }
  DestinoX = CursorX() - 512 + PosJugadorX;
  DestinoY = CursorY() - 384 + PosJugadorY;
  AndaArriba = AndaAbajo = AndaDerecha = AndaIzquierda = false;

  AnilloVivo = false;
  auto* anillo = new TSeleccionSprite(DXSpriteEngine, this);
  anillo->setImage(Imagen(QStringLiteral("circ1")));
  AnilloVivo = true;
  ContadorAnillo = 10;
  anillo->X = Jugador->X + CursorX() - 490;
  anillo->Y = Jugador->Y + CursorY() - 340;
  anillo->setZ(2);
  if (DXDraw->CanDraw()) {
    QPainter p(&DXDraw->Surface());
    anillo->Dibujar(p, redondear(anillo->X + DXSpriteEngine->EngineX), redondear(anillo->Y + DXSpriteEngine->EngineY));
  }

  // The angle is taken from where the pointer is now, not where the last frame saw it.
  DistanciaX = std::abs(CursorX() - 512);
  DistanciaY = std::abs(CursorY() - 384);
  if (DistanciaY != 0) AnguloClic = std::abs(redondear(std::atan(double(DistanciaX) / DistanciaY) * 57));
  auto rumbo = [&](bool& vertical) {
    if (AnguloClic < 20) {
      vertical = true;
    } else if (AnguloClic > 70) {
      if (DestinoX > PosJugadorX) AndaDerecha = true;
      if (DestinoX < PosJugadorX) AndaIzquierda = true;
    } else {
      vertical = true;
      if (DestinoX > PosJugadorX) AndaDerecha = true;
      if (DestinoX < PosJugadorX) AndaIzquierda = true;
    }
  };
  if (DestinoY > PosJugadorY) rumbo(AndaAbajo);
  if (DestinoY < PosJugadorY) rumbo(AndaArriba);

  if (AndaArriba) {
    Jugador->setImage(Imagen(QStringLiteral("manup01")));
    Jugador->Mover(10);
  }
  if (AndaAbajo) {
    Jugador->setImage(Imagen(QStringLiteral("mandown01")));
    Jugador->Mover(10);
  }
  if (AndaDerecha) {
    Jugador->setImage(Imagen(QStringLiteral("mander01")));
    Jugador->Mover(10);
  }
  if (AndaIzquierda) {
    Jugador->setImage(Imagen(QStringLiteral("manizq01")));
    Jugador->Mover(10);
  }
  Jugador->setZ(3);
}

void Tform9::DXDrawDblClick() {
  if (!Jugador || EnCortinilla()) return;
  for (int k = 1; k <= 3; ++k)
    if (SobrePuertaMedia[k]) {
      PuertaMediaElegida[k] = true;
      EntrandoMedia = true;
    }
  for (int k = 1; k <= 6; ++k)
    if (SobrePuertaArriba[k]) {
      PuertaArribaElegida[k] = true;
      EntrandoArriba = true;
    }
  Jugador->setZ(4);
}
