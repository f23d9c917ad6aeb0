#pragma once

#include "prescriptions/Receitas.h"
#include "shell/nucleo/Recusa.h"

#include <QDate>
#include <QString>

#include <array>
#include <optional>

// The checks of a prescription's fields as typed on the entry screen, as pure functions: the screen
// shows the message, focuses the field and stops when a check fails.
namespace receitas {

enum class Medida
{
    Esferico,
    Cilindrico,
    Eixo,
    Dp,
    Ap,
    Prisma,
    Adicao
};
inline constexpr std::array<Medida, 7> kMedidas{Medida::Esferico, Medida::Cilindrico, Medida::Eixo,
                                                Medida::Dp,       Medida::Ap,         Medida::Prisma,
                                                Medida::Adicao};
QString nomeControleMedida(Medida m); // "Esferico", "Cilindrico", "Eixo", "Dp", "Ap", "Prisma", "Adicao"
QString rotuloMedida(Medida m);       // the caption: "Esférico", ..., "Ad"
Decimal &medidaDe(GrupoLente &g, Medida m);
const Decimal &medidaDe(const GrupoLente &g, Medida m);

// A check answers a shell::Recusa: accepted when it passes, limpaCampo when the field is cleared.
// Some refusals are shown in the "Alerta" box (an exclamation) instead of the screen's warning.
void comoAlerta(shell::Recusa &r);

// A measure as typed: empty passes; only "0123456789-," with "-" first; the range of the measure.
// `reescrito` is the text the field takes back when it passes.
struct ResultadoMedida : shell::Recusa
{
    QString reescrito;
};
ResultadoMedida FValidaMedida(Medida m, const QString &texto);
// A measure typed into its value: empty (or not a number) is the blank 99999.
Decimal medidaDoTexto(const QString &texto);
// How a stored measure shows: blank is empty, the axis plain, the others with two decimals.
QString textoMedida(Medida m, const Decimal &valor);

// "olho direito - longe." and its kin, the group's words in the messages.
QString textoGrupo(Grupo g);
// "Olho direito - Longe" and its kin, in the delivery refusal.
QString textoGrupoEntregue(Grupo g);

// One lens group as the screen holds it.
struct LenteDigitada
{
    QString produto; // the product text, empty when none chosen
    bool lenteEquilibrio = false;
    bool receitaObrigatoria = false; // the product's family demands prescriptions
    std::array<QString, 7> medidas;  // texts in the order of kMedidas (no addition: empty)
    bool temMedida() const;
};
// Empty when the group passes; else the message.
QString FValidaLente(Grupo g, const LenteDigitada &lente, bool aguardandoReceita);
// No group with a product and a measure (the balance lens does not count).
bool FSemGraus(const std::array<LenteDigitada, 4> &lentes);

// A date field is blank when nothing but the mask's separators is in it.
bool dataEmBranco(const QString &texto);
// The typed date completed with the session's century pivot `anoBase` and read; empty when it is no
// date.
std::optional<QDate> dataDigitada(const QString &texto, const QDate &movimento, int anoBase);
// A required date: "<nome> inválida!  " (cleared, a suspicious year's warning before it) or
// "<nome> não pode ficar em branco!".
shell::Recusa FValidaData(const QString &texto, const QString &nome, const QDate &movimento, int anoBase);

// The date fields of one prescription on the screen, as typed.
struct DatasReceita
{
    QString receita, programada, saidaLab, entrega, prevista;
    QDate movimento;
    int anoBase = 0; // the session's century pivot
    bool aguardando = false;
    bool inclusao = true; // ModoReceita "I"
    bool programadaHabilitada = true;
    QString status;
};
// Which field a date refusal concerns.
enum class CampoData
{
    Nenhum,
    Prevista,
    Receita,
    Programada,
    SaidaLab,
    Entrega
};
struct ResultadoDatas : shell::Recusa
{
    CampoData campo = CampoData::Nenhum;
};
// The date rules of storing a prescription, in their order; the first failure.
ResultadoDatas FValidaDatasReceita(const DatasReceita &d);
// One date field left with Enter: its own rules only (the expected date against the list's rows is
// the screen's).
ResultadoDatas FConfereDataDigitada(CampoData campo, const DatasReceita &d);
// Status "03" needs the laboratory exit date; a typed one must be a date.
shell::Recusa FValidaSaidaLaboratorio(const QString &texto, const QString &status, const QDate &movimento,
                                      int anoBase);
// The delivery date: blank passes; a date after the movement date does not.
shell::Recusa FValidaEntregaReceita(const QString &texto, const QDate &movimento, int anoBase);

// Status "04" while waiting, or a group of a family that demands prescriptions without its degrees.
struct ResultadoEntregue : shell::Recusa
{
    std::optional<Grupo> grupo; // the group to focus
    bool voltaStatus = false;   // the status returns to the stored one
};
ResultadoEntregue FValidaEntregue(const QString &status, bool aguardando,
                                  const std::array<LenteDigitada, 4> &lentes);

// The patient as read: found, active ("N" = inactive) and renewal date.
struct ClienteLido
{
    bool encontrado = false;
    QString ativo;
    QDate validadeCadastro;
};
shell::Recusa FConfereCliente(const QString &codigo, const ClienteLido &cliente, const QDate &movimento);

} // namespace receitas
