// The figure's walk: walls, zones, the bubble's words and the doors in its move, the click
// that sends it walking and the double click that sends it through a door.

#include <QPainter>
#include <cmath>
#include <utility>
#include <vector>

#include "data/entradas.h"
#include "vcl_edition/animacion.h"
#include "vcl_edition/laberinto_plano.h"

using namespace laberinto;

// ---------------------------------------------------------------------------
// The figure's move
// ---------------------------------------------------------------------------

namespace {

// The first picture of a walk towards `d`, the one the figure shows when it stops.
QLatin1String PrimeraImagen(Direccion d) {
  return QLatin1String(d == Direccion::Arriba    ? "manup01"
                       : d == Direccion::Abajo   ? "mandown01"
                       : d == Direccion::Derecha ? "mander01"
                                                 : "manizq01");
}

}  // namespace

void TPlayerSprite::Mover(int n) {
  Tform9* f = laberinto_;
  ImageSprite::DoMove(n);
  PosJugadorX = redondear(X);
  PosJugadorY = redondear(Y);
  const int px = PosJugadorX;
  const int py = PosJugadorY;
  auto imagen = [&](const QString& nombre) { setImage(f->Imagen(nombre)); };
  // Stopping a direction that is on gives the figure that direction's first picture.
  auto parar = [&](Direccion d, bool conImagen = true) {
    bool& direccion = d == Direccion::Arriba    ? AndaArriba
                      : d == Direccion::Abajo   ? AndaAbajo
                      : d == Direccion::Derecha ? AndaDerecha
                                                : AndaIzquierda;
    if (!direccion) return;
    direccion = false;
    if (!conImagen) return;
    imagen(PrimeraImagen(d));
  };
  auto aqui = [&](const Lugar& l) { return l.contiene(X, Y, px, py); };

  // Out of the doorway, the figure goes where the pupil clicked meanwhile; the walls stop
  // that walk as any other.
  if (f->DestinoTrasLaPuerta && !SaliendoArriba && !SaliendoMedia && !Introduccion) {
    f->DestinoTrasLaPuerta = false;
    f->AndarAlDestino();
    if (Andando())
      imagen(PrimeraImagen(AndaDerecha     ? Direccion::Derecha
                           : AndaIzquierda ? Direccion::Izquierda
                           : AndaArriba    ? Direccion::Arriba
                                           : Direccion::Abajo));
  }

  // Walls; those of the walk after the opening only once it is over.
  for (const Muro& m : kMuros)
    if ((!m.trasIntro || !Introduccion) && aqui(m.lugar)) parar(m.para, !m.conservaImagen);

  // Zones: each acts once per visit.
  EnZonaCertificados = aqui(kZonaCertificados);
  EnZonaSalida = aqui(kZonaSalida);
  EnZonaMenu = aqui(kZonaMenu);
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
  for (const LugarAviso& l : kLugaresAviso) {
    if (!aqui(l.lugar)) continue;
    switch (l.aviso) {
      case Aviso::Sala: decir(txt[38], txt[448], txt[449], txt[640]); break;
      case Aviso::Paso: decir(txt[450], txt[451], txt[452], txt[453]); break;
      case Aviso::Estatuas: decir(txt[454], txt[455], txt[456], txt[414]); break;
      case Aviso::Perdido:
        decir(QStringLiteral("    Estas perdido..."), QStringLiteral("    ¡¡¡¡  Vuelve  !!!!"),
              QStringLiteral("    Es mejor seguir "), QStringLiteral("    estudiando."));
        break;
    }
  }

  if (Introduccion) {
    f->ColocarBocadillo(X, Y);
    Y -= PasoIntro;
    if (Y < -167) Introduccion = false;
    imagen(QStringLiteral("manup01"));
  } else {
    // Arrival at the clicked target.
    const bool vertical = AndaArriba || AndaAbajo;
    const bool horizontal = AndaDerecha || AndaIzquierda;
    const bool llegaX = px >= DestinoX - kLlegadaX;
    const bool llegaXIzq = px <= DestinoX - kLlegadaX;
    const bool llegaArriba = py <= DestinoY - kLlegadaY;
    const bool llegaAbajo = py >= DestinoY - kLlegadaY;
    if (AndaArriba && !horizontal) {
      if (llegaArriba) parar(Direccion::Arriba);
    } else if (AndaAbajo && !horizontal) {
      if (llegaAbajo) parar(Direccion::Abajo);
    } else if (AndaIzquierda && !vertical) {
      if (llegaXIzq) parar(Direccion::Izquierda);
    } else if (AndaDerecha && !vertical) {
      if (llegaX) parar(Direccion::Derecha);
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

    bool porPuerta = false;  // the figure is walking through a door, in or out
    // The walk to the chosen door, leg by leg: a leg reached starts the next; a leg out of
    // a doorway goes on past the walls that stopped it.
    if ((EntrandoArriba || EntrandoMedia) && !f->RutaPuerta.empty()) {
      const Etapa& e = f->RutaPuerta.front();
      if (!e.hecha(px, py) && e.porLaPuerta) {
        porPuerta = true;
        AndaArriba = e.rumbo == Direccion::Arriba;
        AndaAbajo = e.rumbo == Direccion::Abajo;
        AndaDerecha = AndaIzquierda = false;
      } else if (e.hecha(px, py) && !Andando()) {
        f->SeguirRutaPuerta();
      }
    }

    // Doors: walking in and back out; these run after the walls, so a walk into a door
    // goes through the wall that would stop it. A door takes the figure in once its walk
    // there is on its last leg, along the door's corridor: not while it passes below or
    // above the door on the other corridor.
    const auto* abierta = f->Imagen2(QStringLiteral("puer3"));
    auto abrirElegidas = [&](platform::ImageSprite* const* puertas, const bool* elegidas, int cuantas) {
      for (int k = 1; k <= cuantas; ++k)
        if (elegidas[k] && puertas[k]) puertas[k]->setImage(abierta);
    };
    const platform::ImageSprite* arriba1 = f->PuertasArriba[1];
    const platform::ImageSprite* media1 = f->PuertasMedia[1];
    const bool enSuPasillo = f->RutaPuerta.size() <= 1;
    auto cruzada = [&] {
      EntrandoArriba = EntrandoMedia = false;
      PuertaCruzada = true;
      f->RutaPuerta.clear();
    };
    if (EntrandoArriba && arriba1 && enSuPasillo) {
      for (int k = 1; k <= 6; ++k) {
        const platform::ImageSprite* p = f->PuertasArriba[k];
        if (!PuertaArribaElegida[k] || !p || !BajoLaPuerta(px, p)) continue;
        porPuerta = true;
        AndaArriba = true;
        AndaDerecha = AndaIzquierda = false;
        abrirElegidas(f->PuertasArriba, PuertaArribaElegida, 6);
        if (py < arriba1->Y - 150) cruzada();
        break;
      }
    }
    if (SaliendoArriba && arriba1) {
      if (py < arriba1->Y + 100) {
        porPuerta = true;
        AndaArriba = AndaDerecha = AndaIzquierda = false;
        AndaAbajo = true;
        abrirElegidas(f->PuertasArriba, PuertaArribaElegida, 6);
      } else {
        for (bool& e : PuertaArribaElegida) e = false;
        SaliendoArriba = false;
      }
    }
    // An open middle door takes the figure in wherever the pointer is, and only the door
    // that was chosen: another door on the way does not.
    if (EntrandoMedia && media1 && enSuPasillo && py < media1->Y + media1->Height) {
      bool bajoPuerta = false;
      for (int k = 1; k <= 3; ++k) {
        const platform::ImageSprite* p = f->PuertasMedia[k];
        if (PuertaMediaElegida[k] && p && BajoLaPuerta(px, p)) bajoPuerta = true;
      }
      if (bajoPuerta) {
        porPuerta = true;
        AndaArriba = true;
        AndaDerecha = AndaIzquierda = false;
        abrirElegidas(f->PuertasMedia, PuertaMediaElegida, 3);
        if (py < media1->Y - 150) cruzada();
      }
    }
    if (SaliendoMedia && media1) {
      if (py < media1->Y + 100) {
        porPuerta = true;
        AndaArriba = AndaDerecha = AndaIzquierda = false;
        AndaAbajo = true;
        abrirElegidas(f->PuertasMedia, PuertaMediaElegida, 3);
      } else {
        for (bool& e : PuertaMediaElegida) e = false;
        SaliendoMedia = false;
      }
    }

    // A walk towards a door that stopped short of it (a wall, or its target outside the
    // stretch the door takes the figure in from) ends there: the door is no longer being
    // entered, nothing is left waiting on the frame timer, and the next double click
    // starts afresh.
    if ((EntrandoArriba || EntrandoMedia) && !porPuerta && !Andando()) {
      for (bool& e : PuertaArribaElegida) e = false;
      for (bool& e : PuertaMediaElegida) e = false;
      EntrandoArriba = EntrandoMedia = false;
      f->RutaPuerta.clear();
    }

    const int z = porPuerta ? kZFiguraEnPuerta : kZFigura;
    if (Z() != z) setZ(z);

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
    // The band that hides what lies above the doors: above the middle row once the figure
    // walks to a middle door along the middle corridor.
    const platform::ImageSprite* pared = EntrandoMedia && f->RutaPuerta.size() <= 1 ? f->ParedMedia : f->ParedArriba;
    if (f->Banda && pared) {
      f->Banda->X = X - 374;
      f->Banda->Y = redondear(pared->Y - f->Banda->Height + 10);
    }
    if (EntrandoArriba) abrirElegidas(f->PuertasArriba, PuertaArribaElegida, 6);
    if (EntrandoMedia) abrirElegidas(f->PuertasMedia, PuertaMediaElegida, 3);
    f->ColocarBocadillo(X, Y);
  }

  // The camera keeps the figure in the middle of the screen.
  platform::SpriteEngine* e = engine();
  e->EngineX = e->Width / 2 - X - Width / 2;
  e->EngineY = e->Height / 2 - Y - Height / 2;
}

void Tform9::ColocarBocadillo(double x, double y) {
  if (!Bocadillo) return;
  // Offsets of the bubble's corner below the figure's: the usual one first, then by their
  // distance from it, up and down the figure's right side.
  static const std::vector<int> kAlturas = [] {
    std::vector<int> v;
    for (int d = 0; d <= 170; d += 10) {
      v.push_back(-30 - d);
      if (d > 0 && d <= 120) v.push_back(-30 + d);
    }
    return v;
  }();
  const double bx = x + 60;
  auto libre = [&](double by) {
    const QRectF r(bx, by, Bocadillo->Width, Bocadillo->Height);
    for (const TRotuloSprite* s : todosLosRotulos_)
      if (s->Visible && r.intersects(s->Area())) return false;
    return true;
  };
  double by = y - 30;
  if (Bocadillo->Visible)
    for (int h : kAlturas)
      if (libre(y + h)) {
        by = y + h;
        break;
      }
  Bocadillo->X = bx;
  Bocadillo->Y = by;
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
  despertar();
  clicEnMundo_ = QPointF(-1e9, -1e9);
  TituloVisible = false;
  // The last frame saw the pointer up to a frame ago: what the click is on comes from the
  // click's own place.
  RatonX = redondear(Jugador->X) + CursorX() - kFiguraPantallaX;
  RatonY = redondear(Jugador->Y) + CursorY() - kFiguraPantallaY;
  mirarMandos();
  if (SobreSalida) {
    cerrarLaberinto();
    return;
  }
  if (SobreLupa || SobreMapa) {
    CortinillaSalida([this] { IrAlMenuPrincipal(); });
    return;
  }
  // Through a door already, its section about to open: nothing is left to change.
  if (PuertaCruzada) return;
  // Where the pointer pressed, in the world: the walk moves the camera before a double
  // click's second press, which may then fall beside the door the pupil aimed at.
  clicEnMundo_ = QPointF(redondear(Jugador->X) + CursorX() - kFiguraPantallaX,
                         redondear(Jugador->Y) + CursorY() - kFiguraPantallaY);

  AnilloVivo = false;
  auto* anillo = new TSeleccionSprite(DXSpriteEngine, this);
  anillo->setImage(Imagen(QStringLiteral("circ1")));
  AnilloVivo = true;
  ContadorAnillo = 10;
  anillo->X = Jugador->X + CursorX() - 490;
  anillo->Y = Jugador->Y + CursorY() - 340;
  anillo->setZ(2);
  // Drawn at once: the click's moment is the ring's first frame.
  if (DXDraw->CanDraw()) {
    QPainter p(&DXDraw->Surface());
    anillo->Dibujar(p, redondear(anillo->X + DXSpriteEngine->EngineX), redondear(anillo->Y + DXSpriteEngine->EngineY));
    anillo->Vivir();
  }

  // A press on the door the figure walks to (a double click's, on it) leaves that walk as it is.
  auto sobreLaElegida = [this](platform::ImageSprite* const* puertas, const bool* elegidas, int cuantas) {
    for (int k = 1; k <= cuantas; ++k) {
      const platform::ImageSprite* s = puertas[k];
      if (elegidas[k] && s && QRectF(s->X, s->Y, s->Width, s->Height).contains(clicEnMundo_)) return true;
    }
    return false;
  };
  if ((EntrandoArriba && sobreLaElegida(PuertasArriba, PuertaArribaElegida, 6)) ||
      (EntrandoMedia && sobreLaElegida(PuertasMedia, PuertaMediaElegida, 3)))
    return;
  DestinoX = CursorX() - 512 + PosJugadorX;
  DestinoY = CursorY() - 384 + PosJugadorY;
  DejarLaPuerta();
  // In a doorway the figure walks straight out first.
  DestinoTrasLaPuerta = Jugador->Z() == kZFiguraEnPuerta;
  if (DestinoTrasLaPuerta) return;
  AndarAlDestino();
  // Each direction the click gives, in this order and as it stands after the step before:
  // its first picture, and a first step.
  const std::pair<const bool*, Direccion> direcciones[] = {{&AndaArriba, Direccion::Arriba},
                                                           {&AndaAbajo, Direccion::Abajo},
                                                           {&AndaDerecha, Direccion::Derecha},
                                                           {&AndaIzquierda, Direccion::Izquierda}};
  for (const auto& [anda, d] : direcciones)
    if (*anda) {
      Jugador->setImage(Imagen(PrimeraImagen(d)));
      Jugador->Mover(10);
    }
}

void Tform9::AndarAlDestino() {
  AndaArriba = AndaAbajo = AndaDerecha = AndaIzquierda = false;
  DistanciaX = std::abs(DestinoX - PosJugadorX);
  DistanciaY = std::abs(DestinoY - PosJugadorY);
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
  // A target level with the figure sends it sideways, as one a pixel above or below does.
  if (DestinoY == PosJugadorY) {
    if (DestinoX > PosJugadorX) AndaDerecha = true;
    if (DestinoX < PosJugadorX) AndaIzquierda = true;
  }
}

void Tform9::DejarLaPuerta() {
  if (!EntrandoArriba && !EntrandoMedia) return;
  // Stepping into the chosen door: the route is down to its last leg, and the door has the
  // figure under the wall above it.
  const bool enSuPuerta = Jugador->Z() == kZFiguraEnPuerta && RutaPuerta.size() <= 1;
  if (enSuPuerta) {
    SaliendoArriba = EntrandoArriba;
    SaliendoMedia = EntrandoMedia;
  } else {
    for (bool& e : PuertaArribaElegida) e = false;
    for (bool& e : PuertaMediaElegida) e = false;
    // Still walking out of the door it came back through, on the route's first leg.
    if (Jugador->Z() == kZFiguraEnPuerta) {
      const bool arriba = redondear(Jugador->Y) <= kMuroMedioArriba;
      SaliendoArriba = arriba;
      SaliendoMedia = !arriba;
    }
  }
  EntrandoArriba = EntrandoMedia = false;
  RutaPuerta.clear();
}

void Tform9::DXDrawDblClick() {
  if (!Jugador || EnCortinilla()) return;
  despertar();
  // The door the first press was on, else the one under the pointer now: one door at most.
  auto pulsada = [this](const platform::ImageSprite* s) {
    return s && QRectF(s->X, s->Y, s->Width, s->Height).contains(clicEnMundo_);
  };
  int media = 0, arriba = 0;
  for (int k = 1; k <= 3; ++k)
    if (pulsada(PuertasMedia[k])) media = k;
  for (int k = 1; k <= 6; ++k)
    if (pulsada(PuertasArriba[k])) arriba = k;
  if (!media && !arriba) {
    for (int k = 1; k <= 3; ++k)
      if (SobrePuertaMedia[k]) media = k;
    for (int k = 1; k <= 6; ++k)
      if (SobrePuertaArriba[k]) arriba = k;
  }
  // Through a door already, its section about to open; or walking into this very door.
  if ((!media && !arriba) || PuertaCruzada) return;
  const bool yaElegida = media ? EntrandoMedia && PuertaMediaElegida[media] : EntrandoArriba && PuertaArribaElegida[arriba];
  if (yaElegida && Jugador->Z() == kZFiguraEnPuerta && RutaPuerta.size() <= 1) return;
  // One door at a time: another door's double click takes the place of the one chosen before,
  // which closes again; a walk out of a door goes on as the first leg of the new walk.
  for (bool& e : PuertaArribaElegida) e = false;
  for (bool& e : PuertaMediaElegida) e = false;
  EntrandoArriba = EntrandoMedia = SaliendoArriba = SaliendoMedia = false;
  DestinoTrasLaPuerta = false;
  if (media) {
    PuertaMediaElegida[media] = true;
    EntrandoMedia = true;
    CaminarHaciaLaPuerta(PuertasMedia[media], false);
  } else {
    PuertaArribaElegida[arriba] = true;
    EntrandoArriba = true;
    CaminarHaciaLaPuerta(PuertasArriba[arriba], true);
  }
}

namespace {

// The legs of a walk from the figure's corner at (px, py) to `medio`, the middle of the stretch
// a door of the top row (`arriba`) or of the middle row takes the figure in from, one axis at
// a time along the floors' lines: out of the doorway the figure was walking through
// (`enUmbral`); from the hall up its passage; from a passage through the middle wall onto the
// door's corridor (from above the middle wall's pieces, where a sideways walk may have left the
// figure, up to the top corridor); to the other corridor through the passage that makes the
// walk shortest; and last along the door's corridor, the leg the door takes over.
std::vector<Etapa> RutaHastaLaPuerta(int px, int py, bool arriba, int medio, bool enUmbral) {
  std::vector<Etapa> ruta;
  int x = px, y = py;
  auto vertical = [&](int hasta, bool porLaPuerta = false) {
    if (hasta != y) ruta.push_back({hasta < y ? Direccion::Arriba : Direccion::Abajo, hasta, porLaPuerta});
    y = hasta;
  };
  auto horizontal = [&](int hasta) {
    if (hasta != x) ruta.push_back({hasta < x ? Direccion::Izquierda : Direccion::Derecha, hasta});
    x = hasta;
  };
  if (enUmbral) {
    const int linea = y <= kMuroMedioArriba ? kLineaPasilloAlto : kLineaPasilloMedio;
    if (y < linea) vertical(linea, true);
  }
  if (y > kMuroBajoArriba) {
    if (!kPasoDeLaSala.contiene(x, x)) horizontal(kLineaPasoDeLaSala);
    vertical(kLineaPasilloMedio);
  } else if (y < kMuroMedioAbajo && y > kMuroMedioArriba) {
    const bool enPaso = kPasosMedio[0].contiene(x, x) || kPasosMedio[1].contiene(x, x);
    const bool subir = enPaso ? arriba : y < kLadosDeLosPasos.hasta;
    vertical(subir ? kLineaPasilloAlto : kLineaPasilloMedio);
  }
  const bool enElPasilloMedio = y >= kMuroMedioAbajo;
  if (arriba == enElPasilloMedio) {
    int paso = LineaDelPaso(kPasosMedio[0]);
    for (const Tramo& t : kPasosMedio) {
      const int l = LineaDelPaso(t);
      if (std::abs(x - l) + std::abs(l - medio) < std::abs(x - paso) + std::abs(paso - medio)) paso = l;
    }
    horizontal(paso);
    vertical(arriba ? kLineaPasilloAlto : kLineaPasilloMedio);
  }
  ruta.push_back({medio < x ? Direccion::Izquierda : Direccion::Derecha, medio});
  return ruta;
}

}  // namespace

void Tform9::CaminarHaciaLaPuerta(const platform::ImageSprite* puerta, bool arriba) {
  // The click stops the figure short of where it clicked, which near a door's edge is
  // outside the stretch the door takes it in from: it walks to that stretch's middle.
  const int medio = redondear(puerta->X) + (puerta->Width - kMargenPuerta) / 2;
  RutaPuerta = RutaHastaLaPuerta(redondear(Jugador->X), redondear(Jugador->Y), arriba, medio,
                                 Jugador->Z() == kZFiguraEnPuerta);
  SeguirRutaPuerta();
}

void Tform9::SeguirRutaPuerta() {
  const int px = redondear(Jugador->X);
  const int py = redondear(Jugador->Y);
  while (!RutaPuerta.empty() && RutaPuerta.front().hecha(px, py)) RutaPuerta.erase(RutaPuerta.begin());
  if (RutaPuerta.empty()) return;
  const Etapa& e = RutaPuerta.front();
  const bool yaVa = e.rumbo == Direccion::Arriba      ? AndaArriba && !AndaDerecha && !AndaIzquierda
                    : e.rumbo == Direccion::Abajo     ? AndaAbajo && !AndaDerecha && !AndaIzquierda
                    : e.rumbo == Direccion::Derecha   ? AndaDerecha && !AndaArriba && !AndaAbajo
                                                      : AndaIzquierda && !AndaArriba && !AndaAbajo;
  AndaArriba = e.rumbo == Direccion::Arriba;
  AndaAbajo = e.rumbo == Direccion::Abajo;
  AndaDerecha = e.rumbo == Direccion::Derecha;
  AndaIzquierda = e.rumbo == Direccion::Izquierda;
  if (AndaArriba || AndaAbajo)
    DestinoY = e.hasta + kLlegadaY;
  else
    DestinoX = e.hasta + kLlegadaX;
  if (!yaVa) Jugador->setImage(Imagen(PrimeraImagen(e.rumbo)));
}
