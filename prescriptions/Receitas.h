#pragma once

#include "shell/cadastro/NomePorCodigo.h"
#include "shell/db/Conexao.h"
#include "shell/texto/Decimal.h"

#include <QDate>
#include <QString>

#include <array>
#include <memory>
#include <vector>

// The optical prescriptions of a lens order: one header (patient, doctor, dates, laboratory status) and
// one lens record with four lens groups. Every writer runs inside the caller's transaction.
namespace receitas {

// A measure that was not given: stored and held as this value, never 0 or null; printouts leave it empty.
inline constexpr int kMedidaEmBranco = 99999;
// The grade of a product without grades.
inline const QString kGradePadrao = QStringLiteral("0000");

// The lens groups, named by the prefixes of their columns: distance right/left, near right/left.
enum class Grupo
{
    LOD,
    LOE,
    POD,
    POE
};
inline constexpr std::array<Grupo, 4> kGrupos{Grupo::LOD, Grupo::LOE, Grupo::POD, Grupo::POE};
QString prefixoGrupo(Grupo g); // "LOD", "LOE", "POD", "POE"
bool grupoTemAdicao(Grupo g);  // only the distance groups have an addition

struct GrupoLente
{
    QString codProd;  // 6 characters, empty = no lens in this group
    QString codGrade; // 4 characters, "0000" = the product's standard grade
    int lenteEquilibrio = 0;
    Decimal esferico{kMedidaEmBranco};
    Decimal cilindrico{kMedidaEmBranco};
    Decimal eixo{kMedidaEmBranco};
    Decimal dp{kMedidaEmBranco};
    Decimal ap{kMedidaEmBranco};
    Decimal prisma{kMedidaEmBranco};
    Decimal adicao{kMedidaEmBranco}; // LOD and LOE only
    // "code - description -- grade | grade description"; empty without product.
    QString produto;

    bool temProduto() const { return !codProd.trimmed().isEmpty(); }
    // Product, grade and display text emptied, every measure blank, no balance lens.
    void limpa();
};

// The lens record of one prescription.
class TItensReceita
{
public:
    QString Codigo;
    QString CodCabReceitaOft;
    QString CodEmpresa;
    GrupoLente LOD, LOE, POD, POE;

    GrupoLente &grupo(Grupo g);
    const GrupoLente &grupo(Grupo g) const;
    bool temProduto() const; // any group names a product

    // Next lens-record code of the branch: the maximum plus one, 8 digits.
    static QString FProximoCodigo(db::Conexao &conexao, const QString &codEmpresa);
};

// One prescription. Dates are null when not given.
class TReceita
{
public:
    QString Codigo; // provisional (not a positive number, or not stored) until saved
    QString CodEmpresa, CodPedido, TipoPedido;
    QString CodStatusReceita = QStringLiteral("01");
    QString StatusReceita = QStringLiteral("STAND BY");
    QString CodCliente, NomeClientePaciente;
    QString CodMedico, NomeMedico;
    QString CodVendedor, NomeVendedor;
    QString NomeEmpresa;
    QString Tratamento, Cor, Observacao;
    int AguardandoReceita = 0;
    bool Cancelada = false;
    qint64 NumReceita = 0;
    QDate DataReceita, DataProgLaboratorio, DataSaidaLaboratorio, DataEntregaReceita;
    QDate DataPrevistaEntrega, DataPedido;
    TItensReceita Itens;

    QString FRetornaCodigo() const { return Codigo; }
    void PAtribuiCodigo(const QString &codigo) { Codigo = codigo; }
    // Sets the code and, for "01".."05", the status text; any other code keeps the text.
    void PAtribuiCodStatusReceita(const QString &codigo);

    static QString FProximoCodigo(db::Conexao &conexao, const QString &codEmpresa);
    // The stored header code of this order and code, empty when none.
    static QString FCodigoGravado(db::Conexao &conexao, const QString &tipoPedido, const QString &codPedido,
                                  const QString &codEmpresa, const QString &codigo);
    // "GRADE PADRÃO" for "0000" or a product without grades; the grade's (or two sub-grades') text.
    static QString FDescricaoGrade(db::Conexao &conexao, const QString &codProd, const QString &codGrade);
};

using ReceitaPtr = std::shared_ptr<TReceita>;

// The prescriptions of one order. A prescription may sit in two lists at once (working list and
// removal list); it lives while any list holds it.
class TColReceitas
{
public:
    QDate DataPrevistaEntrega; // the order's expected delivery date

    int PAdiciona(ReceitaPtr receita);
    ReceitaPtr FReceita(int indice) const { return m_itens.at(std::size_t(indice)); }
    int quantidade() const { return int(m_itens.size()); }
    bool vazia() const { return m_itens.empty(); }
    // The last prescription with this code and branch, or null.
    ReceitaPtr FLocaliza(const QString &codigo, const QString &codEmpresa) const;
    void PEsvazia() { m_itens.clear(); }
    void remove(const ReceitaPtr &receita);
    const std::vector<ReceitaPtr> &itens() const { return m_itens; }

    // Empties the list and loads the order's prescriptions (optionally one client's only).
    void PCarregaReceitasPedido(db::Conexao &conexao, const QString &codPedido, const QString &tipoPedido,
                                const QString &codEmpresa, const QString &codCliente = {});
    // Appends the prescriptions whose header columns equal the values (names from a fixed list).
    void PLocalizaReceitas(db::Conexao &conexao, const QStringList &campos, const QStringList &valores);
    // Deletes every listed prescription (lens record first), inside the caller's transaction.
    void PExcluiReceitas(db::Conexao &conexao) const;

private:
    std::vector<ReceitaPtr> m_itens;
};

// The doctors as their register looks them up (MEDICO: CODIGO, NOME).
const shell::PesquisaCampo &pesquisaMedicos();

// Stores every prescription of the list under the given order, inside the caller's transaction: a
// stored one is updated, any other inserted under new codes.
void PGravaReceitas(db::Conexao &conexao, const TColReceitas &lista, const QString &codPedido,
                    const QString &codEmpresa, const QString &tipoPedido);

// Next prescription number of the branch, from its generator GEN_RECEITA + branch.
qint64 FProximoNumeroReceita(db::Conexao &conexao, const QString &codEmpresa);
// Creates the branch's number generator when it is missing (branch code of two digits only).
void PGaranteGeradorReceita(db::Conexao &conexao, const QString &codEmpresa);
QString nomeGeradorReceita(const QString &codEmpresa); // throws ErroNegocio for a bad branch code

// The product's family demands prescriptions.
bool FReceitaObrigatoria(db::Conexao &conexao, const QString &codProd);
// Lens groups naming product and grade, of the cancelled prescriptions only when asked.
int FContaGruposProduto(const TColReceitas &lista, const QString &codProd, const QString &codGrade,
                        bool soCanceladas = false);
// Lens groups naming product and grade (0 for a blank product).
int FContaReceitasProduto(const TColReceitas &lista, const QString &codProd, const QString &codGrade);
// Clears the groups naming product and grade; prescriptions left without lens move to the removal list.
void PRemoveProdutoReceitas(TColReceitas &lista, const QString &codProd, const QString &codGrade,
                            TColReceitas &remocao);

// The lens-product text: code, " - ", description, and " -- " grade " | " grade description.
QString textoProdutoLente(const QString &codProd, const QString &descricao, const QString &codGrade,
                          const QString &descricaoGrade);
QString codProdDoTexto(const QString &texto);  // first 6 characters
QString codGradeDoTexto(const QString &texto); // the 4 characters after "-- "

} // namespace receitas
