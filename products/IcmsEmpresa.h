#pragma once

#include "shell/db/Conexao.h"
#include "shell/texto/Decimal.h"

#include <QString>

#include <vector>

// ICMS per branch of a product (TRIBUTACAOICMSEMPRESA, PARACAD.TributacaoIcmsEmpresa "S"): the
// value, its list and the data access. Nothing here starts or ends a transaction.
namespace produtos {

struct TIcmsPorEmpresa
{
    QString CodEmpresa;
    QString CodProd;
    Decimal AliqIcms;
    Decimal BaseIcms;
    Decimal AliqIcmsEcf;
    QString Substrib; // "S" or "N"
    QString CodClasFis;
    QString NomeEmpresa; // shown only
    QString CodNbm;      // shown only

    void PAtribuiCodEmpresa(const QString &v) { CodEmpresa = v; }
    void PAtribuiCodProd(const QString &v) { CodProd = v; }
    void PAtribuiAliqIcms(const Decimal &v) { AliqIcms = v; }
    void PAtribuiBaseIcms(const Decimal &v) { BaseIcms = v; }
    void PAtribuiAliqIcmsEcf(const Decimal &v) { AliqIcmsEcf = v; }
    void PAtribuiSubstrib(const QString &v) { Substrib = v; }
    void PAtribuiCodClasFis(const QString &v) { CodClasFis = v; }
    void PAtribuiNomeEmpresa(const QString &v) { NomeEmpresa = v; }
    void PAtribuiCodNbm(const QString &v) { CodNbm = v; }

    friend bool operator==(const TIcmsPorEmpresa &, const TIcmsPorEmpresa &) = default;
};

class TColTributIcmsEmpresa
{
public:
    // Appends the item; its index.
    int FAdiciona(const TIcmsPorEmpresa &item);
    void PLimpa() { m_itens.clear(); }
    int quantidade() const { return int(m_itens.size()); }
    bool vazia() const { return m_itens.empty(); }
    const TIcmsPorEmpresa &operator[](int i) const { return m_itens.at(std::size_t(i)); }
    auto begin() const { return m_itens.begin(); }
    auto end() const { return m_itens.end(); }
    friend bool operator==(const TColTributIcmsEmpresa &, const TColTributIcmsEmpresa &) = default;

private:
    std::vector<TIcmsPorEmpresa> m_itens;
};

class TTributIcmsEmpresaDao
{
public:
    explicit TTributIcmsEmpresaDao(db::Conexao &conexao) : m_conexao(conexao) {}

    // The product's rows (of registered branches) with the branch name and the fiscal class's NBM.
    TColTributIcmsEmpresa FCarregaTributacao(const QString &codProd) const;
    // Replaces the product's rows by the list's items, all under `codProd`. A second item of one
    // branch is refused by the key; the caller's rollback takes the rest back.
    void PGravaTributacao(const TColTributIcmsEmpresa &lista, const QString &codProd) const;
    void PExcluiTributacao(const QString &codProd) const;

private:
    db::Conexao &m_conexao;
};

// The dialog's rate check: Nome + " não pode ser menor que zero." / " não pode ser maior que
// 100."; empty when 0 to 100.
QString FValidaPercentual(const Decimal &valor, const QString &nome);

} // namespace produtos
