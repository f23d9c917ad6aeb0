#pragma once

#include <QString>
#include <QStringList>
#include <QTime>

// The program-wide state that the start and the login set and every form reads: who works, in
// which branch, on which movement date. One set per running program, GUI thread only.
namespace shell {

struct Globais
{
    QString CodEmpresaAtual = QStringLiteral("00"); // current branch, 2 characters
    QString UsuarioAtual;                           // logged-in user, trimmed
    QString DataMovAtual;                           // movement date "dd/mm/yyyy"
    QString CodSistema;                             // "PST"
    QString NomeEmpresaPrincipal;                   // EMPRESA.Empresa
    QString NomeFilialAtual;                        // FILIAIS.NomeEmpresa of the current branch
    QString UFFilialAtual;                          // FILIAIS.Estado of the current branch
    QString TituloSistema;                          // third report-header line
    bool UsarIntegracao = false;                    // PARACAD.UsarInteg = "S"
    // Behaviour only some installations have, by name, all off in a standard one; from the
    // [Variantes] section of "Corvane.ini" (Nome=S).
    QStringList VariantesInstalacao;
    QString MascaraContas;
    bool ContasPorFilialAtivo = false;
    QString DiretorioExecutavel; // folder of the executable, with trailing separator
    int AnoBase = 0;             // century pivot of two-digit years
    QString GrupoCombustivelEcf;
    QTime ToleranciaTurno = QTime(0, 0);
    int TipoArredondamentoPosto = 0;
    QString VersaoSistema;
    // The open shift the PDV item found (FVerificaTurnoAberto).
    QString CodTurnoAtual;
    QString ControleTurnoAtual;
    QString DescricaoTurnoAtual;
    // Shared lists of the product, grade, purchase-entry and invoicing forms.
    QStringList ListaGrades;
    QStringList ListaLotesEntrada;
    QStringList LinhasLotes;
};

Globais &globais();
// Whether this installation has the named variant on.
bool FVarianteInstalacao(const QString &nome);

// " CorvanePosto v15.08re": appended to the main window's caption.
inline constexpr const char *TextoVersao = " CorvanePosto v15.08re";

} // namespace shell
