#pragma once

#include "pdv/Balanca.h"
#include "pdv/EntradasBalanca.h"

#include <QString>

#include <cstdint>
#include <functional>

// The scale makers' libraries, loaded at run time from the file a setting names, and the reader
// of the check-out scales over the model-family one.
namespace pdv {

// The files the settings default to, in the executable's folder.
inline const QString kBibliotecaPcScalePadrao = QStringLiteral("libpcscale.so");
inline const QString kBibliotecaToledoPadrao = QStringLiteral("libp05.so");

// The library file of a setting: an absolute path as it is; a relative one, or the default when
// the setting is empty, inside the executable's folder. Never the current folder: a library
// planted there would run inside the program.
QString FCaminhoBiblioteca(const QString &configurado, const QString &padrao, const QString &pastaExecutavel);

// The model-family library's entry points; one the library lacks stays null.
struct EntradasPcScale
{
    entradas::ConfiguraBalanca ConfiguraBalanca = nullptr;
    entradas::InicializaLeitura InicializaLeitura = nullptr;
    entradas::ObtemInformacao ObtemInformacao = nullptr;
    entradas::FinalizaLeitura FinalizaLeitura = nullptr;
    entradas::EnviaPrecoCS EnviaPrecoCS = nullptr;
    entradas::ObtemParametrosBalanca ObtemParametrosBalanca = nullptr;
    entradas::ObtemNomeBalanca ObtemNomeBalanca = nullptr;
    entradas::ExibeMsgErro ExibeMsgErro = nullptr;
};

// Loads the library at Caminho (absolute) once per process and binds its entry points: a second
// call for the same file answers what the first bound. Throws shell::ErroNegocio with
// kErroCargaPcScale, the file and the reason when it cannot be loaded. Loaded libraries stay
// loaded until the program ends.
const EntradasPcScale &PCarregaPcScale(const QString &caminho);

struct EntradasToledo
{
    entradas::AbrePorta AbrePorta = nullptr;
    entradas::FechaPorta FechaPorta = nullptr;
    entradas::PegaPeso PegaPeso = nullptr;
};

inline const QString kErroCargaToledo =
    QStringLiteral("Não foi possivel carregar a DLL da balanca Toledo 9094!");

// FCarregaToledo9094: as PCarregaPcScale, but all three entry points are needed. Entradas is null
// and Aviso says why (kErroCargaToledo, the file, the reason) when the file cannot be loaded or
// lacks one of them; the caller shows it and does not weigh.
struct CargaToledo
{
    const EntradasToledo *entradas = nullptr;
    QString aviso;
    bool carregada() const { return entradas != nullptr; }
};
CargaToledo FCarregaToledo9094(const QString &caminho);

// The wait between starting a reading and asking for it, on the calling thread.
void esperaBloqueando(int ms);

// The check-out scale reader over the library at Caminho. Janela is the handle the library's
// configuration dialog and error message open over. A call to an entry point the library lacks
// answers as a failure (false, 0, no name) and calls nothing.
class LeitorPcScaleBiblioteca final : public ILeitorPcScale
{
public:
    LeitorPcScaleBiblioteca(QString caminho, std::uintptr_t janela,
                            std::function<void(int)> espera = esperaBloqueando);

    const QString &caminho() const { return m_caminho; }

    bool InicializaLeitura(int balanca) override;
    Decimal ObtemInformacao(int balanca, int informacao) override;
    bool FinalizaLeitura(int balanca) override;
    bool ObtemParametrosBalanca(int balanca, int &modelo, int &segundo, int &terceiro) override;
    QString ObtemNomeBalanca(int modelo) override;
    void ExibeMsgErro() override;
    bool ConfiguraBalanca(int balanca) override;
    void espera(int ms) override { m_espera(ms); }

protected:
    void carregaBiblioteca() override;

private:
    QString m_caminho;
    std::uintptr_t m_janela;
    std::function<void(int)> m_espera;
    const EntradasPcScale *m_entradas = nullptr;
};

} // namespace pdv
