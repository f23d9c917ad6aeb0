#pragma once
// One note (NF-e or NFS-e) for the publication to the maker's web service, and its queue.

#include <QDate>
#include <QString>

namespace db {
class Conexao;
}

namespace nfe {

inline const QString kMsgEmpresaBranco =
    QStringLiteral("O código da empresa da NF não pode ficar em branco!");
inline const QString kMsgEmpresaTamanho =
    QStringLiteral("O código da empresa da NF deve possuir 2 caracteres!");
inline const QString kMsgNumeroBranco = QStringLiteral("O número da NF não pode ficar em branco!");
inline const QString kMsgNumeroTamanho = QStringLiteral("O número da NF deve possuir 8 caracteres!");
inline const QString kMsgSerieBranco = QStringLiteral("A série da NF não pode ficar em branco!");
inline const QString kMsgSerieTamanho = QStringLiteral("A série da NF deve possuir 1 caracter!");

enum class TTipoNFe
{
    tpNFe,
    tpNFSe
};
enum class TTipoSincNFe
{
    tsEMISSAO,
    tsCANCELAMENTO
};
enum class TAmbienteNFe
{
    taProducao,
    taHomologacao
};

// The setters trim and check their value, throwing shell::ErroNegocio with its message; a refused
// value leaves the field as it was.
class TDadosNFe
{
public:
    TDadosNFe() { PLimpa(); }

    // Homologation, NF-e, emission, no date, texts empty.
    void PLimpa();

    TTipoNFe TipoNFe = TTipoNFe::tpNFe;
    TTipoSincNFe TipoSincNFe = TTipoSincNFe::tsEMISSAO;
    TAmbienteNFe Ambiente = TAmbienteNFe::taHomologacao;
    QDate Data;

    const QString &CodEmpresa() const { return m_codEmpresa; }
    const QString &NumNF() const { return m_numNF; }
    const QString &Serie() const { return m_serie; }
    void SetCodEmpresa(const QString &valor);
    void SetNumNF(const QString &valor);
    void SetSerie(const QString &valor);

    // The first refusal of the three key fields as they stand; empty when all are in order.
    QString FRecusaChave() const;

private:
    QString m_codEmpresa;
    QString m_numNF;
    QString m_serie;
};

// "NF-e" or "NFS-e".
QString FTipoNotaTexto(TTipoNFe tipo);

class TClassDisponibilizaNFeWSKvz
{
public:
    explicit TClassDisponibilizaNFeWSKvz(db::Conexao &conexao) : m_conexao(conexao) {}

    // Checks the key fields, then marks the note pending for publication: an NF-e on its COMPLNFE
    // row, an NFS-e on the branch's LOTENFSE rows of the invoice (when that table exists), the
    // emission's flag or the cancellation's. EmTransacao true: in a transaction of its own (committed
    // here); false: inside the caller's. Any failure throws shell::ErroNegocio "Ao adicionar a ..."
    // with the reason after two carriage returns.
    void PAdicionaFila(const TDadosNFe &Dados, bool EmTransacao);

private:
    db::Conexao &m_conexao;
};

} // namespace nfe
