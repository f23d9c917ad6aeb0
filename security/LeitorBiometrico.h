#pragma once

#include "shell/db/Conexao.h"

#include <QByteArray>
#include <QString>

#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace seguranca {

// A user's three fingerprint templates (CADUSUA.DIGITAL1..3), opaque engine bytes; empty = none.
struct TDigitais
{
    QByteArray Digital1;
    QByteArray Digital2;
    QByteArray Digital3;

    bool vazia() const { return Digital1.isEmpty() && Digital2.isEmpty() && Digital3.isEmpty(); }
    bool completa() const { return !Digital1.isEmpty() && !Digital2.isEmpty() && !Digital3.isEmpty(); }
    friend bool operator==(const TDigitais &, const TDigitais &) = default;
};

// A user who can identify himself with a finger. Identification yields the user only: no
// password is ever carried along.
struct TUsuarioBiometrico
{
    QString Usuario;
    TDigitais Digitais;

    void PAtribuiDigitais(const TDigitais &digitais) { Digitais = digitais; }
};

using TColecaoUsuarioBiometrico = std::vector<TUsuarioBiometrico>;

// Thrown by an OnCapturaRecebida handler to refuse a capture without a message: no step runs and
// OnCapturaConcluida is not fired.
struct CapturaRecusada
{
};

// The fingerprint reader. The base class holds the working templates, the mode and the outcome
// of the last capture and runs the enrolment, verification and reading steps; an engine derives
// from it, reports each capture through PCaptura and provides the template matching.
class TSenhaBiometrica
{
public:
    enum : quint8
    {
        ModoOcioso = 0,
        ModoCadastro = 1,
        ModoConferencia = 2,
        ModoLeitura = 3
    };
    enum : quint8
    {
        SituacaoNenhuma = 0,
        SituacaoSucesso = 1,
        SituacaoFalha = 2
    };

    using TCapturaConcluida = std::function<void(bool acaoOk, const QString &mensagem)>;
    using TCapturaRecebida = std::function<void(bool acaoOk)>;
    // Whether the fingers are enrolled again after a verification that did not match: the form
    // asks the user (kMsgAtualizarDigitais) while the step waits; unset, the answer is No.
    using TAtualizaDigitais = std::function<bool()>;
    // An error of a capture the engine reported from its own event, where no caller can catch it:
    // the form shows it.
    using TErroCaptura = std::function<void(const QString &texto)>;

    TSenhaBiometrica() = default;
    virtual ~TSenhaBiometrica() = default;
    TSenhaBiometrica(const TSenhaBiometrica &) = delete;
    TSenhaBiometrica &operator=(const TSenhaBiometrica &) = delete;

    quint8 Modo = ModoOcioso;
    quint8 Situacao = SituacaoNenhuma;
    TDigitais Digitais;
    TCapturaConcluida OnCapturaConcluida;
    TCapturaRecebida OnCapturaRecebida;
    TAtualizaDigitais OnAtualizaDigitais;
    TErroCaptura OnErroCaptura;

    virtual int FLeitorAtual() const { return -1; }
    virtual int FQuantidadeLeitores() const { return 0; }
    virtual QString PNumeroSerie() const { return {}; }
    virtual bool FAtivo() const { return false; }
    // The template of the last capture; empty when none or on an engine error.
    virtual QByteArray PModeloCapturado() const { return {}; }

    // The first user of `colecao` (in list order) one of whose stored templates matches the
    // working template of the same slot; the working templates are emptied in every case.
    virtual std::optional<TUsuarioBiometrico> FIdentificaUsuario(const TColecaoUsuarioBiometrico &colecao);

    // The users a following identification will be run against. Engines that match only on a
    // live finger need them before the capture; others ignore them.
    virtual void PAtribuiCandidatos(const TColecaoUsuarioBiometrico &candidatos)
    {
        m_candidatos = candidatos;
    }

    // Start, stop and restart; engine errors come back as shell::ErroNegocio with the user's text.
    bool FAtivaLeitor();
    bool FDesativaLeitor();
    bool FReativaLeitor();

    void PLimpaDigitais() { Digitais = {}; }
    void PModoOcioso() { Modo = ModoOcioso; }
    void PAtribuiModo(quint8 modo) { Modo = modo; }
    void PAtribuiDigitais(const TDigitais &digitais) { Digitais = digitais; }
    // Detaches the notices and the question and sets the reader idle: what every user does when done.
    void PLiberaLeitor();

protected:
    virtual bool FAtivar() { return false; }
    virtual bool FDesativar() { return false; }
    // Whether the captured template matches the stored one. May throw on an engine error.
    virtual bool FComparaModelos(const QByteArray &armazenado, const QByteArray &capturado) = 0;

    // Handling of one capture on the active sensor (engines call it from their capture event).
    void PCaptura(bool acaoOk);
    // PCaptura from the engine's own event: its error goes to OnErroCaptura (the standard error
    // output when unset) instead of up.
    void PCapturaNoEvento(bool acaoOk);

    const TColecaoUsuarioBiometrico &candidatos() const { return m_candidatos; }

private:
    void PPassoCadastro(const QByteArray &modelo, QString &mensagem);
    void PPassoConferencia(const QByteArray &modelo, QString &mensagem);
    void PPassoLeitura(const QByteArray &modelo, QString &mensagem);
    // A step that failed: the message is kept for the caller and raised.
    [[noreturn]] void falhaPasso(const QString &operacao, const std::exception &e, QString &mensagem);

    TColecaoUsuarioBiometrico m_candidatos;
};

// The program's one reader; nullptr when there is none.
TSenhaBiometrica *LeitorBiometrico();
// Replaces the reader (the previous one is deactivated and destroyed); nullptr removes it.
void defineLeitorBiometrico(std::unique_ptr<TSenhaBiometrica> leitor);

// Creates the reader of a model. Only model "0" has one; it needs a sensor engine in this build
// and throws shell::ErroNegocio "Erro ao inicializar Leitor Biomêtrico..." when it cannot start.
// Other models give nullptr. Tests replace the factory to get a fake reader.
using FabricaLeitorBiometrico = std::function<std::unique_ptr<TSenhaBiometrica>(const QString &modelo)>;
FabricaLeitorBiometrico &fabricaLeitorBiometrico();

// PARACAD.MODELOLEITORDIGITAL trimmed; empty when blank, the column is missing or unreadable.
QString FModeloLeitorDigital(db::Conexao &conexao);

// Creates the reader when none exists and the configured model has one, activates it and detaches
// both notices; false when no reader is configured. Errors throw (the caller shows
// "Problemas ao iniciar...").
bool FIniciaLeitorBiometrico(db::Conexao &conexao);

// Users whose three templates are all filled, ordered by USUARIO, without `excetoUsuario`
// (when not empty); only managers (GERENTE "S") when `somenteGerentes`. A switched-off user
// (ATIVO "N") is no candidate, except for the enrolment's check that a finger is nobody else's.
TColecaoUsuarioBiometrico FCarregaUsuariosBiometricos(db::Conexao &conexao, const QString &excetoUsuario = {},
                                                      bool somenteGerentes = false,
                                                      bool somenteAtivos = true);

} // namespace seguranca
