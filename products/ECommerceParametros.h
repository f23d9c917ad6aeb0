#pragma once

#include "shell/db/Conexao.h"

#include <QString>
#include <QStringList>

#include <utility>
#include <vector>

// The installation's shop parameters: PARAECOM and its companions PARAECOM_CONVENIO,
// PARAECOM_TIPOOPERACAO and PARAECOM_SERVICOENTREGA. Only read here.
namespace produtos {

// The card agreement that stands for each (operator, payment form) pair of the shop.
class TConveniosParamECommerce
{
public:
    void PLimpa();
    // A later pair equal to an earlier one replaces its agreement.
    void PAdiciona(int operadora, int formaPgto, const QString &convenio);
    static QString FChave(int operadora, int formaPgto); // "%d;%d"
    int FQuantidade() const { return int(m_itens.size()); }
    // Names ("%d;%d") and values in the order first added.
    const std::vector<std::pair<QString, QString>> &itens() const { return m_itens; }
    int ProximaOperadora = 0; // the highest operator plus 1 (0 when empty)
    int ProximaFormaPgto = 0; // the highest payment form plus 1

private:
    std::vector<std::pair<QString, QString>> m_itens;
};

struct TFormaParamECommerce
{
    int FormaPgto = 0;
    QString CodOperDentroEstado;
    QString CodOperForaEstado;
};

// In FORMAPGTO order as read.
class TListaFormaParamECommerce
{
public:
    void PAdiciona(int formaPgto, const QString &codOperDentroEstado, const QString &codOperForaEstado);
    void PLimpa() { m_formas.clear(); }
    int FQuantidade() const { return int(m_formas.size()); }
    const TFormaParamECommerce &FForma(int indice) const { return m_formas.at(std::size_t(indice)); }
    // The entry of that payment form, or nullptr.
    const TFormaParamECommerce *FLocaliza(int formaPgto) const;

private:
    std::vector<TFormaParamECommerce> m_formas;
};

// The delivery services: always 0 (none), 1 "Sedex" and 2 "e-Sedex", then the table's.
class TServicosEntregaParamECommerce
{
public:
    TServicosEntregaParamECommerce() { PIniciaServicos(); }
    void PIniciaServicos();
    static bool FServicoFixo(int codigo) { return codigo < 3; }
    // Adds or replaces a service; a fixed code throws ErroNegocio "O serviço de entrega de código
    // %d é fixo e não pode ser alterado.".
    void PAdiciona(int codigo, const QString &descricao);
    int FQuantidade() const { return int(m_servicos.size()); }
    const std::vector<std::pair<int, QString>> &servicos() const { return m_servicos; }

private:
    std::vector<std::pair<int, QString>> m_servicos;
};

struct TParamECommerce
{
    bool ProdPaiFilho = false; // products grouped as parent and child SKUs
    bool UtilizaECom = false;  // the installation sells through the shop
    QString FilialSincronizacao = QStringLiteral("00");
    QString CodOperDentroEstado;
    QString CodOperForaEstado;
    QString CaminhoRavePedido;
    TConveniosParamECommerce Convenios;
    TListaFormaParamECommerce Formas;
    TServicosEntregaParamECommerce ServicosEntrega;
    QStringList GruposNaoSincronizar; // one group code a line
};

class TDadosParamECommerce
{
public:
    explicit TDadosParamECommerce(db::Conexao &conexao) : m_conexao(conexao) {}

    TParamECommerce FCarregaParametros();
    // Database errors pass unchanged; a fixed delivery service in the table stops the loading
    // (ErroNegocio) with the object partly filled.
    void PCarregaParametros(TParamECommerce &param);
    // "," become line breaks, double quotes go, the whole text is trimmed (a line keeps its
    // own leading blanks).
    static void PSeparaGrupos(const QString &texto, QStringList &lista);

private:
    db::Conexao &m_conexao;
};

} // namespace produtos
