#pragma once

#include "shell/db/Conexao.h"
#include "shell/nucleo/Recusa.h"
#include "shell/texto/Decimal.h"

#include <QByteArray>
#include <QDate>
#include <QString>
#include <QStringList>

#include <map>
#include <optional>
#include <vector>

// The optical consultations of a client (table CLIENTEOFTALMOLOGICO): kept in a cache while the
// client is edited and stored with the client's save, under its code (the one it gets when it is
// new).
namespace clientes {

struct ConsultaOftalmologica
{
    QDate data;
    QString paciente, medico, armacao, observacao;
    Decimal valor;
    // LONGEODESF .. PERTOOEALTCO: the twenty lens values by column name.
    std::map<QString, Decimal> medidas;
    QString longeLentes, longeCor, longeFabric, pertoLentes, pertoCor, pertoFabric;
    QString pertoDe, pertoPara, pertoEntra, pertoSai;
    Decimal prisma;
    int tipoPrisma = 0; // 0 Nasal, 1 Temporal, 2 Inferior, 3 Superior
};

// The twenty lens columns in the form's order (far then near, right then left eye).
const QStringList &colunasMedidasOftalmologicas();
// "NASAL", "TEMPORAL", "INFERIOR", "SUPERIOR".
QString FTextoTipoPrisma(int tipo);

class TConsultasCliente
{
public:
    // PMostraDadosOftalmologicos: the stored consultations of the client ("" or the walk-in code
    // for a client not saved yet: none).
    void carrega(db::Conexao &conexao, const QString &codCliente);
    void limpa() { m_consultas.clear(); }
    const std::vector<ConsultaOftalmologica> &consultas() const { return m_consultas; }
    const ConsultaOftalmologica *localiza(const QDate &data, const QString &paciente) const;

    // "Gravar consulta": the refusal's text, or empty when the consultation is in the cache. A
    // consultation that exists is refused in an inclusion (the caller keeps what was typed) and
    // replaced in an alteration.
    QString grava(const ConsultaOftalmologica &consulta, bool inclusao);
    bool exclui(const QDate &data, const QString &paciente);

    // PAtualizaCodigoConsultas: the client's stored consultations become the cache, inside the
    // caller's transaction (the client's save).
    void PAtualizaCodigoConsultas(db::Conexao &conexao, const QString &codCliente) const;

private:
    std::vector<ConsultaOftalmologica> m_consultas;
};

// A lens manufacturer's code left with Enter: padded to five digits in `codigo`, its CADFABR
// description, or nullopt when there is none (the form says "Fabricante não cadastrado."). The
// code is bound.
std::optional<QString> FDescricaoFabricante(db::Conexao &conexao, QString &codigo);

// The logo of the consultation sheet (FILIAIS.LOGOFILIAL of the branch): an existing one is
// replaced only when the clerk says so. `bitmap` is the picture as a bitmap file. Answers the
// message the form shows, "Imagem gravada com sucesso."; a failure is rolled back and thrown as
// ErroNegocio "Erro ao gravar a imagem no banco de dados.".
shell::Aviso PGravaLogoFilial(db::Conexao &conexao, const QString &codEmpresa, const QByteArray &bitmap);
bool FExisteLogoFilial(db::Conexao &conexao, const QString &codEmpresa);
QByteArray FLogoFilial(db::Conexao &conexao, const QString &codEmpresa);

} // namespace clientes
