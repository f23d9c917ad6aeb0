#pragma once

#include "billing/faturamento/ObjetoRPS.h"

#include <QDateTime>
#include <QMap>
#include <QString>
#include <QStringList>

#include <array>
#include <bitset>
#include <memory>
#include <vector>

namespace nfse {

// One batch: up to 50 RPS under one number, owned by it.
class TObjLoteRPS
{
public:
    static constexpr int kLimiteRPS = 50;

    int FAdicionaRPS(std::unique_ptr<faturamento::TObjRPS> rps);
    int FQuantidadeRPS() const { return int(m_rps.size()); }
    faturamento::TObjRPS &FRetornaRPS(int indice) const;
    void PLimpaLote() { m_rps.clear(); }
    const QString &FRetornaNumeroLote() const { return m_numeroLote; }
    // At most 15 characters ("Tamanho do campo \"Número Lote\" excedido").
    void PAtribuiNumeroLote(const QString &numero);

private:
    std::vector<std::unique_ptr<faturamento::TObjRPS>> m_rps;
    QString m_numeroLote;
};

// The batches of one issuing run in the order they were opened, owned by it.
class TColecaoObjLoteRPS
{
public:
    // Into the first batch holding fewer than 50, else a new batch at the end; the index inside it.
    int FAdicionaRPS(std::unique_ptr<faturamento::TObjRPS> rps);
    int FQuantidadeLotes() const { return int(m_lotes.size()); }
    TObjLoteRPS &FRetornaLote(int indice) const;
    int FTotalRPS() const;
    void PLimpaColecao() { m_lotes.clear(); }

private:
    std::vector<std::unique_ptr<TObjLoteRPS>> m_lotes;
};

// One RPS of a city's answer.
class TDadosRPSNFSe
{
public:
    const QString &NumeroRPS() const { return m_numeroRPS; }
    void setNumeroRPS(const QString &v) { m_numeroRPS = v; }
    const QString &SerieRPS() const { return m_serieRPS; }
    void setSerieRPS(const QString &v) { m_serieRPS = v; }
    const QString &NumeroNFSe() const { return m_numeroNFSe; }
    void setNumeroNFSe(const QString &v) { m_numeroNFSe = v; }
    const QString &CodigoVerificacao() const { return m_codigoVerificacao; }
    void setCodigoVerificacao(const QString &v) { m_codigoVerificacao = v; }

private:
    QString m_numeroRPS, m_serieRPS, m_numeroNFSe, m_codigoVerificacao;
};

// The answer of one request: its RPS, whether it succeeded, its errors and alerts (copies of the lists
// the reader hands in).
class TChaveRPSNFSeLista
{
public:
    int adiciona(const TDadosRPSNFSe &d)
    {
        m_itens.push_back(d);
        return int(m_itens.size()) - 1;
    }
    int quantidade() const { return int(m_itens.size()); }
    const TDadosRPSNFSe &item(int i) const { return m_itens.at(std::size_t(i)); }

    bool FRetornaSucesso() const { return m_sucesso; }
    void PAtribuiSucesso(bool s) { m_sucesso = s; }
    const QStringList &FRetornaErros() const { return m_erros; }
    void PAtribuiErros(const QStringList &e) { m_erros = e; }
    const QStringList &FRetornaAlertas() const { return m_alertas; }
    void PAtribuiAlertas(const QStringList &a) { m_alertas = a; }

private:
    std::vector<TDadosRPSNFSe> m_itens;
    bool m_sucesso = false;
    QStringList m_erros, m_alertas;
};

} // namespace nfse
