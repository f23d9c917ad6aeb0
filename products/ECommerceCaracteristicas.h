#pragma once

#include "shell/db/Conexao.h"

#include <QString>
#include <QStringList>

#include <memory>
#include <vector>

// The values a product takes of its group's shop characteristics (ECOM_CARACTGRUPO, their
// allowed values ECOM_VALCARCTGRUPO, the product's ECOM_DADOSCARACTGRUPO). Only the product's
// values are written here.
namespace produtos {

struct TEComCaracteGrupo
{
    QString CodGrupo;
    QString CodCaracteGrupo;
    QString NomeCaracte;
    QString DescCaracte;
    bool Obrigatorio = false;
    bool Ativo = false;
};

// One value of a characteristic for a product (one grid row).
struct TEComDadoCaracteGrupo
{
    QString CodCaracteGrupo;
    QString CodProd;
    QString CodDadoCaracteGrupo; // 8 digits; empty while not stored
    QString Descricao;
    bool Ativo = false;
    TEComCaracteGrupo CaracteGrupo;
    bool TemDados = false; // the row exists in ECOM_DADOSCARACTGRUPO
};

class TListaEComDadoCaracteGrupo
{
public:
    TEComDadoCaracteGrupo &PAdiciona(TEComDadoCaracteGrupo dado);
    void PLimpa() { m_dados.clear(); }
    int FQuantidade() const { return int(m_dados.size()); }
    TEComDadoCaracteGrupo &FDado(int indice) { return *m_dados.at(std::size_t(indice)); }
    const TEComDadoCaracteGrupo &FDado(int indice) const { return *m_dados.at(std::size_t(indice)); }
    // "characteristic.product" of an entry.
    QString FChave(int indice) const;

private:
    std::vector<std::unique_ptr<TEComDadoCaracteGrupo>> m_dados;
};

// Reads the characteristics and a product's values, and writes the values back. Runs every
// statement on its connection; the caller owns the transaction of a save.
class TDmEComCaracteGrupo
{
public:
    explicit TDmEComCaracteGrupo(db::Conexao &conexao) : m_conexao(&conexao) {}
    void PConecta(db::Conexao &conexao) { m_conexao = &conexao; }
    db::Conexao &conexao() const { return *m_conexao; }

    // Not found: ErroNegocio "Erro ao realizar o carregamento da característica de grupo:\r" +
    // "A característica com o código \"%s\" não foi encontrada.".
    void PCarregaCaracteristica(const QString &codCaracteGrupo, TEComCaracteGrupo &caracteristica);
    // The product's values of its group's active characteristics (mandatory first, then by
    // name): an entry per stored value, per mandatory characteristic without one (active, empty
    // value) and, with incluirTodos, per other characteristic too.
    void PListaDadosProduto(const QString &codProd, TListaEComDadoCaracteGrupo &lista, bool incluirTodos);
    // The same for the characteristics of another group (the form's group was changed), active
    // or not.
    void PListaDadosGrupoProduto(const QString &codGrupo, const QString &codProd, bool incluirTodos,
                                 TListaEComDadoCaracteGrupo &lista);
    // The allowed values, in order.
    void PCarregaValores(const QString &codCaracteGrupo, QStringList &itens);
    bool FValorValido(const QString &codCaracteGrupo, const QString &descricao);
    bool FExisteDado(const QString &codCaracteGrupo, const QString &codProd, const QString &descricao);
    void PCarregaDado(const QString &codCaracteGrupo, const QString &codProd, TEComDadoCaracteGrupo &dado,
                      const QString &descricao);
    // Writes the list (one product's grid, at least one entry) and deletes the product's other
    // values. A value already stored keeps its code and takes the entry's active flag. Needs the
    // caller's transaction.
    void PGravaDadosCaracteristicas(TListaEComDadoCaracteGrupo &lista);
    void PExcluiDados(const QString &codProd);
    // The next value code of the characteristic for the product, 8 digits.
    QString FNovoCodigoDado(const QString &codCaracteGrupo, const QString &codProd);
    // The picker's select of a group's active characteristics; the group is bound as :PCODCOMP
    // (the codComp of produtos::TFDlgPesq).
    static QString FSQLCaracteristicasGrupo();

private:
    db::Conexao *m_conexao;
};

} // namespace produtos
